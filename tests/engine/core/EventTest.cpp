/*
 * Checks how an Engine::Event<int> keeps its handlers and what a raise does with them. Handlers
 * are delegates bound to small recorders that write their name and the raised value into one
 * shared log, so the log shows both who ran and in which order. The cases go from plain adding and
 * removing to handlers that change the list, remove themselves or throw while a raise is under
 * way. The last test uses its own event to show that a reference argument reaches more than one
 * handler.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records which handler ran, in order.
struct Recorder {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnEvent(int value) { log->push_back(name + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
protected:
    Engine::Event<int> event;
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Recorder b{&log, "b"};
    Recorder c{&log, "c"};

    // Builds a new delegate on every call. Removing and looking up work because it equals the one
    // added earlier, not because it is the same object.
    Engine::Event<int>::Handler Of(Recorder& r) { return {&r, &Recorder::OnEvent}; }
};

TEST_F(EventTest, RaisingWithoutHandlersDoesNothing) {
    event.Invoke(1);
    EXPECT_TRUE(event.Empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, HandlersRunInOrderAndDuplicatesRunTwice) {
    event += Of(a);
    event += Of(b);
    event += Of(a);
    event.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
    EXPECT_EQ(event.Count(), 3u);
}

TEST_F(EventTest, RemoveTakesTheLastEqualEntry) {
    event += Of(a);
    event += Of(b);
    event += Of(a);
    // From a, b, a the last entry goes, leaving "a2", "b2"; removing the first would have given
    // "b2", "a2".
    event -= Of(a);
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));
}

TEST_F(EventTest, RemovingAnAbsentHandlerChangesNothing) {
    event += Of(a);
    event -= Of(b);
    // An empty handler matches nothing in the list, so removing it has no effect either.
    event -= Engine::Event<int>::Handler{};
    event.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a3"}));
}

TEST_F(EventTest, EmptyHandlerIsNotAdded) {
    event += Engine::Event<int>::Handler{};
    EXPECT_TRUE(event.Empty());
}

// A raise runs over the handlers present when it started.
TEST_F(EventTest, ChangesDuringARaiseTakeEffectNextRaise) {
    struct Case {
        const char* what;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    // A handler that runs `change` in the middle of a raise, which lets each case edit the list
    // from inside it.
    struct Mutator {
        Engine::Event<int>* event;
        std::function<void()> change;
        void OnEvent(int) { change(); }
    };
    // Raises twice and returns the log of each raise separately. The Clear at the start matters:
    // it drops the handler bound to the previous run's Mutator, which no longer exists by then.
    const auto run = [&](std::function<void(Mutator&)> setup) {
        log.clear();
        event.Clear();
        Mutator m{&event, {}};
        setup(m);
        event.Invoke(1);
        auto first = log;
        log.clear();
        event.Invoke(2);
        return std::make_pair(first, log);
    };

    // A removes C, which was due after it: C still runs in this raise.
    auto [removeFirst, removeSecond] = run([&](Mutator& m) {
        m.change = [&] { event -= Of(c); };
        event += {&m, &Mutator::OnEvent};
        event += Of(c);
    });
    EXPECT_EQ(removeFirst, (std::vector<std::string>{"c1"}));
    EXPECT_TRUE(removeSecond.empty());

    // A adds B: B first runs in the next raise.
    auto [addFirst, addSecond] = run([&](Mutator& m) {
        // The change runs in the second raise too and adds B once more, but that entry would only
        // run in a third, so "b2" appears once.
        m.change = [&] { event += Of(b); };
        event += {&m, &Mutator::OnEvent};
    });
    EXPECT_TRUE(addFirst.empty());
    EXPECT_EQ(addSecond, (std::vector<std::string>{"b2"}));
}

TEST_F(EventTest, HandlerRemovingItselfDoesNotSkipTheNext) {
    struct SelfRemover {
        Engine::Event<int>* event;
        int calls = 0;
        void OnEvent(int) {
            ++calls;
            *event -= {this, &SelfRemover::OnEvent};
        }
    } self{&event};
    // The first raise calls the remover and then b, although the list shrinks in between; the
    // second finds only b.
    event += {&self, &SelfRemover::OnEvent};
    event += Of(b);
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "b2"}));
}

TEST_F(EventTest, AnExceptionEndsTheRaise) {
    struct Thrower {
        void OnEvent(int) { throw std::runtime_error("boom"); }
    } thrower;
    event += Of(a);
    event += {&thrower, &Thrower::OnEvent};
    event += Of(b);
    // The exception leaves Invoke. a has already run, and b, which comes after the thrower, is not
    // reached.
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
}

TEST_F(EventTest, ContainsAndClear) {
    event += Of(a);
    EXPECT_TRUE(event.Contains(Of(a)));
    EXPECT_FALSE(event.Contains(Of(b)));
    event.Clear();
    EXPECT_FALSE(event.Contains(Of(a)));
}

TEST(EventReferenceArgs, ReferenceArgumentsReachEveryHandler) {
    Engine::Event<const std::string&> event;
    std::string seen;
    // Serves only as an address to key the lambda by; its value is not used.
    int owner = 0;
    event += {&owner, [&seen](const std::string& s) { seen += s; }};
    int other = 0;
    event += {&other, [&seen](const std::string& s) { seen += s; }};
    event.Invoke("ab");
    EXPECT_EQ(seen, "abab");
}

} // namespace
