/*
 * Exercises the notification and bookkeeping rules of Core::Observable. Watchers append their
 * names to a shared log when the model changes, so the log shows who was called and in what order,
 * while CountingModel records the numbers passed to the observer-count hook. The fixture wires
 * four watchers to one log and one model, and a test registers the ones it needs. Further tests
 * cover what happens when a model is destroyed or copied.
 */
#include "framework/core/Observable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

struct Watcher : Core::IObserver {
    std::string name;
    Names* log = nullptr;
    std::function<void()> onCall;
    Core::IObservable* seen = nullptr;
    Watcher(std::string n, Names* l) : name(std::move(n)), log(l) {}
    void OnObjectChanged(Core::IObservable& observable) override {
        seen = &observable;
        log->push_back(name);
        // The action runs after the name is logged, so a watcher that changes the observer list
        // has already left its own entry.
        if (onCall) onCall();
    }
};

// Counts the observer-count hook calls.
struct CountingModel : Core::Observable {
    std::vector<int> counts;
    void OnObserversChanged(int count) override { counts.push_back(count); }
};

class ObservableTest : public ::testing::Test {
public:
    Names log;
    Watcher a{"A", &log};
    Watcher b{"B", &log};
    Watcher c{"C", &log};
    Watcher extra{"X", &log};
    CountingModel model; // declared last: destroyed first, while its observers still live

    // Clearing first makes the result cover one notification round. The model is not committed in
    // between, so a second call also relies on SetChanged notifying while IsChanged is already
    // set.
    Names Notify() {
        log.clear();
        model.SetChanged();
        return log;
    }
};

TEST_F(ObservableTest, WithoutObserversSetChangedOnlyMarksTheModel) {
    EXPECT_FALSE(model.IsChanged);
    model.SetChanged();
    EXPECT_TRUE(model.IsChanged);
    model.Commit();
    EXPECT_FALSE(model.IsChanged);
}

TEST_F(ObservableTest, ObserversAreNotifiedInOrderWithTheModel) {
    model.AddObserver(a);
    model.AddObserver(b);
    EXPECT_EQ(Notify(), (Names{"A", "B"}));
    EXPECT_EQ(a.seen, &model);
}

TEST_F(ObservableTest, RemovingDuringANotificationTable) {
    struct Case {
        const char* what;
        Watcher ObservableTest::*actor;
        std::function<void(ObservableTest&)> change;
        Names first;
        // Expected log of the next notification, in which the actor changes nothing. It shows the
        // lasting effect of the change.
        Names second;
    };
    const Case cases[] = {
        {"A removes B: B not called",
         &ObservableTest::a,
         [](ObservableTest& t) { t.model.RemoveObserver(t.b); },
         {"A", "C"},
         {"A", "C"}},
        {"B removes A: C still called",
         &ObservableTest::b,
         [](ObservableTest& t) { t.model.RemoveObserver(t.a); },
         {"A", "B", "C"},
         {"B", "C"}},
        {"A adds a new one: first called next time",
         &ObservableTest::a,
         [](ObservableTest& t) { t.model.AddObserver(t.extra); },
         {"A", "B", "C"},
         {"A", "B", "C", "X"}},
    };
    for (const Case& testCase : cases) {
        model.Clear();
        // The previous actor's callback holds references to locals of a finished pass. Without
        // this reset, B's action from the second case would still run in the third, where A is the
        // actor.
        a.onCall = b.onCall = c.onCall = nullptr;
        model.AddObserver(a);
        model.AddObserver(b);
        model.AddObserver(c);
        // Shared by both notifications below, so the change happens in the first one alone. In the
        // last case A adds X during the first round, which still logs A, B, C, and the second
        // round logs A, B, C, X.
        bool once = true;
        (this->*testCase.actor).onCall = [&] {
            if (once) testCase.change(*this);
            once = false;
        };
        EXPECT_EQ(Notify(), testCase.first) << testCase.what;
        EXPECT_EQ(Notify(), testCase.second) << testCase.what;
    }
}

TEST_F(ObservableTest, AddingAgainMovesToTheEndWithoutHook) {
    model.AddObserver(a);
    model.AddObserver(b);
    model.AddObserver(a);
    EXPECT_EQ(Notify(), (Names{"B", "A"}));
    // The first two additions report 1 and 2. Adding A again leaves the count at 2, so no third
    // entry appears although the order changed.
    EXPECT_EQ(model.counts, (std::vector<int>{1, 2}));
}

TEST_F(ObservableTest, AddingTheOnlyObserverAgainChangesNothingAndCallsNoHook) {
    model.AddObserver(a);
    model.AddObserver(a);
    EXPECT_EQ(model.counts, (std::vector<int>{1}));
    EXPECT_EQ(Notify(), (Names{"A"}));
}

TEST_F(ObservableTest, HookSeesEveryChangeOfTheLiveCount) {
    model.AddObserver(a);
    model.AddObserver(b);
    model.RemoveObserver(a);
    model.RemoveObserver(a); // absent: no hook
    model.Clear();
    // Two additions give 1 and 2, removing A gives 1, and Clear gives 0.
    EXPECT_EQ(model.counts, (std::vector<int>{1, 2, 1, 0}));
}

TEST_F(ObservableTest, DestroyedModelTellsItsRemainingObservers) {
    struct Forgetting : Core::IObserver {
        Core::IObservable* gone = nullptr;
        void OnObjectChanged(Core::IObservable&) override {}
        void OnObservableDestroyed(Core::IObservable& observable) override { gone = &observable; }
    } stays, leaves;
    // Held by pointer so that the test can destroy it while both observers are still alive. Its
    // address is taken beforehand, since reset leaves the pointer null, and is later compared but
    // not dereferenced.
    auto shortLived = std::make_unique<Core::Observable>();
    Core::IObservable* identity = shortLived.get();
    shortLived->AddObserver(stays);
    shortLived->AddObserver(leaves);
    shortLived->RemoveObserver(leaves);
    shortLived.reset();
    EXPECT_EQ(stays.gone, identity);
    EXPECT_EQ(leaves.gone, nullptr);
}

TEST_F(ObservableTest, CopyKeepsDataButNotObservers) {
    model.AddObserver(a);
    CountingModel copy = model;
    // A is registered with the original, so a change of the copy must leave the log empty.
    copy.SetChanged();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(copy.ObserverCount(), 0);
}

} // namespace
