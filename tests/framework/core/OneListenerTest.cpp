/*
 * Pins down how OneListener behaves when its callbacks are added, removed or called again,
 * including in the middle of a call. Subscribers log their names and may run an action that
 * changes the list. Tests compare two views: the log, which shows who ran, and the raw slots,
 * which also show the empty places left by removed callbacks. Empty slots stay until a call
 * completes, so a test that reads the slots before and after a call sees different lists.
 */
#include "framework/core/OneListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Events::OneListener;

// A subscriber that records its call and then runs an optional action.
struct Subscriber {
    std::string name;
    std::vector<std::string>* log = nullptr;
    // May change the list or throw. It runs after the name is logged, so the log holds this
    // subscriber even when the action throws.
    std::function<void()> onCall;
    void OnTick() {
        log->push_back(name);
        if (onCall) onCall();
    }
    // Builds a new delegate on each use. The tests rely on two delegates from one subscriber being
    // equal, as Remove and Contains get a fresh one. It holds the subscriber's address, so the
    // subscriber must stay in place while it is listed.
    Engine::Delegate<void()> Callback() { return {this, &Subscriber::OnTick}; }
};

class OneListenerTest : public ::testing::Test {
public:
    OneListener<> list;
    std::vector<std::string> log;
    Subscriber a{"A", &log, {}};
    Subscriber b{"B", &log, {}};
    Subscriber c{"C", &log, {}};
    Subscriber d{"D", &log, {}};

    // The raw slots: names, "-" for an empty slot.
    std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        for (const auto& slot : list) {
            if (!slot) {
                slots.push_back("-");
            } else {
                // The cast holds because the fixture's list receives delegates made by
                // Subscriber::Callback, whose target is the subscriber itself.
                slots.push_back(static_cast<const Subscriber*>(slot.Target())->name);
            }
        }
        return slots;
    }
    std::vector<std::string> Call() {
        log.clear();
        list.Invoke();
        return log;
    }
    using Names = std::vector<std::string>;
};

// Changes made by A during a call over A, B, C.
TEST_F(OneListenerTest, MutationDuringACallTable) {
    struct Case {
        const char* what;
        std::function<void(OneListenerTest&)> change; // done by A when called
        Names firstCall;
        // Read after the first call has finished, so the expected lists have no empty places.
        Names slotsAfter;
        Names secondCall;
    };
    // A runs first and makes the change while B and C are still waiting. When A adds B again, B's
    // old slot is emptied before its turn and the new one lies behind the slots this call covers.
    // B is therefore missed once, giving A, C, and then runs last, giving A, C, B.
    const Case cases[] = {
        {"A removes C (later): C skipped",
         [](OneListenerTest& t) { t.list.Remove(t.c.Callback()); },
         {"A", "B"},
         {"A", "B"},
         {"A", "B"}},
        {"A removes itself",
         [](OneListenerTest& t) { t.list.Remove(t.a.Callback()); },
         {"A", "B", "C"},
         {"B", "C"},
         {"B", "C"}},
        {"A adds D: D runs from the next call",
         [](OneListenerTest& t) { t.list.Add(t.d.Callback()); },
         {"A", "B", "C"},
         {"A", "B", "C", "D"},
         {"A", "B", "C", "D"}},
        {"A re-adds B: B moves behind C and is not called twice",
         [](OneListenerTest& t) { t.list.Add(t.b.Callback()); },
         {"A", "C"},
         {"A", "C", "B"},
         {"A", "C", "B"}},
        {"A re-adds itself: moves to the end, not called again",
         [](OneListenerTest& t) { t.list.Add(t.a.Callback()); },
         {"A", "B", "C"},
         {"B", "C", "A"},
         {"B", "C", "A"}},
        {"A removes all: the call ends", [](OneListenerTest& t) { t.list.RemoveAll(); }, {"A"}, {}, {}},
    };
    for (const Case& testCase : cases) {
        list.RemoveAll();
        a.onCall = nullptr;
        // Lives across both calls of a case, so the second call runs over the changed list without
        // changing it again.
        bool once = true;
        a.onCall = [&] {
            if (once) testCase.change(*this);
            once = false;
        };
        list.Add(a.Callback());
        list.Add(b.Callback());
        list.Add(c.Callback());
        EXPECT_EQ(Call(), testCase.firstCall) << testCase.what;
        EXPECT_EQ(Slots(), testCase.slotsAfter) << testCase.what;
        EXPECT_EQ(Call(), testCase.secondCall) << testCase.what;
    }
}

TEST_F(OneListenerTest, RemovingAnEarlierCallbackSkipsNothingLater) {
    list.Add(a.Callback());
    list.Add(b.Callback());
    list.Add(c.Callback());
    // A has already run when B removes it. If the slots closed up at that moment, C would move
    // into B's place and could be passed over.
    b.onCall = [&] { list.Remove(a.Callback()); };
    EXPECT_EQ(Call(), (Names{"A", "B", "C"}));
    EXPECT_EQ(Slots(), (Names{"B", "C"}));
}

TEST_F(OneListenerTest, AddingAPresentCallbackMovesItBehindTheOthers) {
    list.Add(a.Callback());
    list.Add(b.Callback());
    list.Add(a.Callback());
    // Adding A again empties its first slot and appends a new one, so there are three slots but a
    // count of 2. The call below then drops the empty one.
    EXPECT_EQ(Slots(), (Names{"-", "B", "A"}));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(Call(), (Names{"B", "A"}));
    EXPECT_EQ(Slots(), (Names{"B", "A"}));
}

TEST_F(OneListenerTest, AddingTheOnlyLiveCallbackAgainChangesNothing) {
    list.Add(a.Callback());
    list.Add(a.Callback());
    EXPECT_EQ(Slots(), (Names{"A"}));
    // The only live one, with an empty slot before it: still left where it is.
    list.Add(b.Callback());
    list.Remove(b.Callback());
    list.Add(a.Callback());
    EXPECT_EQ(Slots(), (Names{"A", "-"}));
}

TEST_F(OneListenerTest, RemoveAndContains) {
    list.Add(a.Callback());
    EXPECT_TRUE(list.Contains(a.Callback()));
    list.Remove(b.Callback()); // absent: nothing
    list.Remove(a.Callback());
    EXPECT_FALSE(list.Contains(a.Callback()));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(Call().empty());
}

TEST_F(OneListenerTest, AnExceptionEndsTheCallAndCompactionWaitsForTheNextCall) {
    list.Add(a.Callback());
    list.Add(b.Callback());
    list.Add(c.Callback());
    a.onCall = [&] {
        // C's slot is emptied before the throw, and B is not reached. The call ends early, so the
        // empty slot is still there until the next complete call.
        list.Remove(c.Callback());
        throw std::runtime_error("boom");
    };
    // Invoke is called directly because the Call helper would not get to return its log.
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    EXPECT_EQ(Slots(), (Names{"A", "B", "-"}));
    a.onCall = nullptr;
    EXPECT_EQ(Call(), (Names{"A", "B"}));
    EXPECT_EQ(Slots(), (Names{"A", "B"}));
}

TEST_F(OneListenerTest, NestedCallDoesNotCompactUnderTheOuterCall) {
    list.Add(a.Callback());
    list.Add(b.Callback());
    list.Add(c.Callback());
    bool nested = false;
    a.onCall = [&] {
        if (nested) return;
        nested = true;
        // A leaves the list before the inner call, which therefore runs B and C. The outer call
        // then goes on with its own B and C, giving A, B, C, B, C. Closing the gap inside the
        // inner call would shift the slots the outer one is still walking.
        list.Remove(a.Callback());
        list.Invoke(); // runs B, C
    };
    EXPECT_EQ(Call(), (Names{"A", "B", "C", "B", "C"}));
    EXPECT_EQ(Slots(), (Names{"B", "C"}));
}

TEST(OneListenerArgs, CallbacksReceiveTheArguments) {
    OneListener<int, const std::string&> list;
    std::string seen;
    int owner = 0;
    // The address of owner serves as the delegate's target, and the lambda does the work. With 3
    // and "x" it appends "3" and then "x".
    list.Add({&owner, [&seen](int n, const std::string& s) { seen += std::to_string(n) + s; }});
    list.Invoke(3, "x");
    EXPECT_EQ(seen, "3x");
}

} // namespace
