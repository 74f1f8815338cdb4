#include "framework/core/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

using Events::EventManager;
using Names = std::vector<std::string>;

constexpr const char* kName = "Event_UiPanelState";

// A window that closes on the bus event (what the coerce-close windows do).
struct Listener {
    std::string name;
    Names* log = nullptr;
    std::function<void()> onCall;
    void Subscribe(EventManager& bus) {
        bus.onEvent(kName, this, [this](const std::any& payload) {
            log->push_back(name + (payload.has_value() ? std::any_cast<std::string>(payload) : ""));
            if (onCall) onCall();
        });
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    EventManager bus;
    Names log;
    Listener a{"A", &log, {}};
    Listener b{"B", &log, {}};
    Listener c{"C", &log, {}};
    Listener d{"D", &log, {}};

    Names Dispatch() {
        log.clear();
        bus.dispacthEvent(kName);
        return log;
    }
};

TEST_F(EventManagerTest, DispatchingAnUnknownNameDoesNothingAndLogsNothing) {
    Engine::LogCapture capture;
    bus.dispacthEvent("NobodyListens", std::string("x"));
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(EventManagerTest, PayloadReachesEverySubscriberInOrder) {
    a.Subscribe(bus);
    b.Subscribe(bus);
    bus.dispacthEvent(kName, std::string("!"));
    EXPECT_EQ(log, (Names{"A!", "B!"}));
}

TEST_F(EventManagerTest, SenderSubscribedTwiceIsCalledTwiceAndOneOffLeavesTheOther) {
    a.Subscribe(bus);
    a.Subscribe(bus);
    EXPECT_EQ(Dispatch(), (Names{"A", "A"}));
    bus.offEvent(kName, &a);
    EXPECT_EQ(Dispatch(), (Names{"A"}));
}

TEST_F(EventManagerTest, OffEventRemovesTheFirstSubscriptionOfThatSenderOnly) {
    a.Subscribe(bus);
    b.Subscribe(bus);
    bus.offEvent(kName, &b);
    bus.offEvent(kName, &c); // not subscribed: nothing, no log
    EXPECT_EQ(Dispatch(), (Names{"A"}));
}

TEST_F(EventManagerTest, OffEventOfANeverSubscribedNameWarns) {
    Engine::LogCapture capture;
    bus.offEvent("NeverSubscribed", &a);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "未注册此监听事件:NeverSubscribed"));
}

TEST_F(EventManagerTest, ANameKeepsItsEmptyListWithoutWarning) {
    a.Subscribe(bus);
    bus.offEvent(kName, &a);
    Engine::LogCapture capture;
    bus.offEvent(kName, &a);
    EXPECT_TRUE(capture.Entries().empty());
}

// Changes a subscriber makes during a dispatch over A, B, C.
TEST(EventManagerMutation, MutationDuringDispatchTable) {
    struct World {
        EventManager bus;
        Names log;
        Listener a{"A", &log, {}};
        Listener b{"B", &log, {}};
        Listener c{"C", &log, {}};
        Listener d{"D", &log, {}};
        Names Dispatch() {
            log.clear();
            bus.dispacthEvent(kName);
            return log;
        }
    };
    struct Case {
        const char* what;
        Listener World::*actor;
        void (*change)(World&);
        Names first;
        Names second;
    };
    const Case cases[] = {
        // Two coerce-close windows: the first closing itself must not keep the second open.
        {"A unsubscribes itself: B and C still called",
         &World::a,
         [](World& w) { w.bus.offEvent(kName, &w.a); },
         {"A", "B", "C"},
         {"B", "C"}},
        {"B unsubscribes A (earlier): C still called",
         &World::b,
         [](World& w) { w.bus.offEvent(kName, &w.a); },
         {"A", "B", "C"},
         {"B", "C"}},
        {"A unsubscribes C (later): C not called",
         &World::a,
         [](World& w) { w.bus.offEvent(kName, &w.c); },
         {"A", "B"},
         {"A", "B"}},
        {"A subscribes D: D called in the same dispatch",
         &World::a,
         [](World& w) { w.d.Subscribe(w.bus); },
         {"A", "B", "C", "D"},
         {"A", "B", "C", "D"}},
    };
    for (const Case& testCase : cases) {
        World world;
        world.a.Subscribe(world.bus);
        world.b.Subscribe(world.bus);
        world.c.Subscribe(world.bus);
        bool once = true;
        (world.*testCase.actor).onCall = [&] {
            if (once) testCase.change(world);
            once = false;
        };
        EXPECT_EQ(world.Dispatch(), testCase.first) << testCase.what;
        EXPECT_EQ(world.Dispatch(), testCase.second) << testCase.what;
    }
}

// A window that closes and opens again from its own bus action re-subscribes itself at the
// end of the list: it is not reached again in that dispatch, so the dispatch ends, and the
// next one calls it once, after the others.
TEST_F(EventManagerTest, AListenerThatResubscribesItselfRunsOncePerDispatch) {
    a.Subscribe(bus);
    b.Subscribe(bus);
    int calls = 0;
    a.onCall = [&] {
        if (++calls > 100) return; // without the rule the dispatch would never end
        bus.offEvent(kName, &a);
        a.Subscribe(bus);
    };
    EXPECT_EQ(Dispatch(), (Names{"A", "B"}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Dispatch(), (Names{"B", "A"}));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(bus.Count(kName), 2);
}

// Another listener subscribing a sender that was already called: that subscription waits for
// the next dispatch; a sender not yet called in this dispatch is still called in it.
TEST_F(EventManagerTest, ASubscriptionAddedForAnAlreadyCalledSenderWaitsForTheNextDispatch) {
    a.Subscribe(bus);
    b.Subscribe(bus);
    bool once = true;
    b.onCall = [&] {
        if (!once) return;
        once = false;
        a.Subscribe(bus); // A was called before B
        c.Subscribe(bus); // C was not
    };
    EXPECT_EQ(Dispatch(), (Names{"A", "B", "C"}));
    EXPECT_EQ(Dispatch(), (Names{"A", "B", "A", "C"}));
}

TEST_F(EventManagerTest, UnsubscribingDuringANestedDispatchKeepsBothWalksWhole) {
    a.Subscribe(bus);
    b.Subscribe(bus);
    bool nested = false;
    a.onCall = [&] {
        if (nested) return;
        nested = true;
        bus.offEvent(kName, &a);
        bus.dispacthEvent(kName); // inner walk: B
    };
    EXPECT_EQ(Dispatch(), (Names{"A", "B", "B"}));
    EXPECT_EQ(bus.Count(kName), 1);
}

TEST_F(EventManagerTest, AnExceptionEndsTheDispatchAndLeavesTheListSound) {
    a.Subscribe(bus);
    b.Subscribe(bus);
    a.onCall = [&] {
        bus.offEvent(kName, &a);
        throw std::runtime_error("boom");
    };
    log.clear();
    EXPECT_THROW(bus.dispacthEvent(kName), std::runtime_error);
    EXPECT_EQ(log, (Names{"A"}));
    EXPECT_EQ(Dispatch(), (Names{"B"}));
}

TEST_F(EventManagerTest, CountsLiveSubscriptionsPerNameAndInAll) {
    a.Subscribe(bus);
    b.Subscribe(bus);
    bus.onEvent("DateMesage", &c, [](const std::any&) {});
    EXPECT_EQ(bus.Count(kName), 2);
    EXPECT_EQ(bus.Count(), 3);
    bus.offEvent(kName, &a);
    bus.offEvent(kName, &b);
    bus.offEvent("DateMesage", &c);
    EXPECT_EQ(bus.Count(), 0);
    EXPECT_EQ(bus.Count("Unknown"), 0);
}

TEST_F(EventManagerTest, NullSenderIsRefused) {
    EXPECT_THROW(bus.onEvent(kName, nullptr, [](const std::any&) {}), std::invalid_argument);
}

TEST(EventManagerInstance, IsOneProcessWideBus) {
    EXPECT_EQ(&EventManager::Instance(), &EventManager::Instance());
}

} // namespace
