/*
 * Pins down how the game manager's events keep and call their subscribers: duplicates, removal,
 * changes made during a raise, and the payload each Fire method passes on. Every test gets a
 * freshly built manager from the fixture, so subscriptions do not carry over between tests.
 * Listeners write into one shared list of texts, which shows the order of calls across several
 * listeners. The last test sets these events beside OneListener and EventManager, whose rules
 * differ.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Vector3.h"
#include "framework/core/EventManager.h"
#include "framework/core/OneListener.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {
namespace {

// A listener as the states and modules write them: a method bound to the listening object.
struct ProgressListener {
    // Not owned. Several listeners point to the same list, so their calls are recorded in one
    // sequence.
    std::vector<std::string>* calls;
    std::string name;
    // Optional hook, run after the call is recorded. It lets a test add or remove subscribers in
    // the middle of a raise.
    std::function<void(ProgressListener&)> during;
    void OnProgress(int progress) {
        calls->push_back(name + ":" + std::to_string(progress));
        if (during) during(*this);
    }
};

class GameManagerEventsTest : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        // The base SetUp must run first, because Build works with the state it prepares.
        manager = Build();
    }
    std::unique_ptr<GameManager> manager;
    std::vector<std::string> calls;
};

TEST_F(GameManagerEventsTest, RaisingWithoutSubscribersDoesNothing) {
    manager->FireProgressChanged(3);
    manager->FireElevatorPurchased();
    manager->FirePlayerTryDropInventory(nullptr);
    manager->HideAdsBoxs();
    // The reply is only called by a subscriber, so with none it must never run; FAIL would report
    // it if it did.
    manager->IsCustomerToPlace([](bool) { FAIL() << "nobody answers without a reception"; });
    SUCCEED();
}

TEST_F(GameManagerEventsTest, ASubscriberAddedTwiceRunsTwiceAndNeedsTwoRemovals) {
    ProgressListener a{&calls, "a", {}};
    // A subscription is the pair of object and method. Two equal pairs are kept as two entries,
    // and each removal takes away one of them.
    manager->PROGRESS_CHANGED += {&a, &ProgressListener::OnProgress};
    manager->PROGRESS_CHANGED += {&a, &ProgressListener::OnProgress};
    manager->FireProgressChanged(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:1"}));

    manager->PROGRESS_CHANGED -= {&a, &ProgressListener::OnProgress};
    manager->FireProgressChanged(2);
    manager->PROGRESS_CHANGED -= {&a, &ProgressListener::OnProgress};
    manager->FireProgressChanged(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:1", "a:2"}));
}

TEST_F(GameManagerEventsTest, RemovalTakesTheLastEqualEntry) {
    // Unlike the timer's listener lists, a duplicate keeps its place: removing one copy
    // leaves the earlier one where it was.
    ProgressListener a{&calls, "a", {}};
    ProgressListener b{&calls, "b", {}};
    manager->PROGRESS_CHANGED += {&a, &ProgressListener::OnProgress};
    manager->PROGRESS_CHANGED += {&b, &ProgressListener::OnProgress};
    manager->PROGRESS_CHANGED += {&a, &ProgressListener::OnProgress};
    // The list is a, b, a. Taking the last a leaves a, b and thus the order checked below; taking
    // the first would leave b, a.
    manager->PROGRESS_CHANGED -= {&a, &ProgressListener::OnProgress};
    manager->FireProgressChanged(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:5", "b:5"}));
}

TEST_F(GameManagerEventsTest, ARaiseRunsOverTheSubscribersPresentWhenItStarted) {
    // Unlike the string bus, which still calls listeners added during a dispatch.
    ProgressListener late{&calls, "late", {}};
    ProgressListener self{&calls, "self", {}};
    ProgressListener other{&calls, "other", {}};
    // While the first raise is running, self removes itself and other and adds late. The running
    // raise still calls other and not yet late.
    self.during = [&](ProgressListener& me) {
        manager->PROGRESS_CHANGED -= {&me, &ProgressListener::OnProgress};
        manager->PROGRESS_CHANGED -= {&other, &ProgressListener::OnProgress};
        manager->PROGRESS_CHANGED += {&late, &ProgressListener::OnProgress};
    };
    manager->PROGRESS_CHANGED += {&self, &ProgressListener::OnProgress};
    manager->PROGRESS_CHANGED += {&other, &ProgressListener::OnProgress};

    manager->FireProgressChanged(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "other:1"}));
    // Now only late is left. As self is no longer called, its hook does not run again and late is
    // not added a second time.
    manager->FireProgressChanged(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "other:1", "late:2"}));
}

TEST_F(GameManagerEventsTest, EachFireRaisesItsEventWithItsPayload) {
    std::vector<std::string> seen;
    // Only its address matters: it identifies the subscriber. One key serves all the events here
    // because each event keeps its own list.
    const int key = 0;
    manager->ADD_GAME_PROGRESS += {&key, [&](Engine::Vector3 p, int delta, int pass) {
                                       // std::to_string writes a float with six decimals, so 2.0f
                                       // appears as "2.000000" in the expected text.
                                       seen.push_back("progress " + std::to_string(p.x) + " " +
                                                      std::to_string(delta) + " " + std::to_string(pass));
                                   }};
    manager->LEVEL_CHANGED += {&key, [&](int lvl) { seen.push_back("level " + std::to_string(lvl)); }};
    manager->ENTITY_PURCHASED += {&key, [&](Config::EntityType type) {
                                      // Enum values are written as numbers, so the expected list
                                      // also pins Canteen to 10 and, further down, Wood to 13.
                                      // Reordering either enum would fail this test.
                                      seen.push_back("entity " + std::to_string(static_cast<int>(type)));
                                  }};
    manager->ON_NOTIFICATION_NEED_LVL +=
        {&key, [&](Engine::Vector3, int lvl) { seen.push_back("need " + std::to_string(lvl)); }};
    manager->CUSTOMERNEED += {&key, [&](bool need, Config::InventoryType type) {
                                  seen.push_back("customer " + std::to_string(need) + " " +
                                                 std::to_string(static_cast<int>(type)));
                              }};
    manager->RIDE_SWITCH += {&key, [&](bool ride) { seen.push_back("ride " + std::to_string(ride)); }};
    manager->CANTEEN_PURCHASED += {&key, [&] { seen.push_back("canteen"); }};
    manager->HORSEPARK_PURCHASED += {&key, [&] { seen.push_back("horsepark"); }};
    manager->BONFIRE_PURCHASED += {&key, [&] { seen.push_back("bonfire"); }};
    manager->ELEVATOR_PURCHASED += {&key, [&] { seen.push_back("elevator"); }};
    manager->HIDE_ADSBOX += {&key, [&] { seen.push_back("adsbox"); }};
    // This event carries a question: the payload is a callback, and a subscriber answers by
    // calling it. It adds nothing to the list and is checked through the answered flag instead.
    manager->ISCUSTOMERTOPLACE += {&key, [&](const std::function<void(bool)>& reply) { reply(true); }};

    manager->FireAddGameProgress({2.0f, 0.0f, 0.0f}, 3, 1);
    manager->FireLevelChanged(4);
    manager->FireEntityPurchased(Config::EntityType::Canteen);
    manager->FireNotificationNeedLvl({}, 6);
    manager->FireCustomerNeed(true, Config::InventoryType::Wood);
    manager->FirePlayerRideSwitch(false);
    manager->FirePlayerBuyCanteen();
    manager->FirePlayerBuyHorsePark();
    manager->FirePlayerBuyBonfire();
    manager->FireElevatorPurchased();
    manager->HideAdsBoxs();
    bool answered = false;
    manager->IsCustomerToPlace([&](bool yes) { answered = yes; });

    // The entries follow the order of the Fire calls above, not the order of subscribing, so a
    // Fire method wired to the wrong event shows up as a wrong or missing entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"progress 2.000000 3 1", "level 4", "entity 10", "need 6",
                                              "customer 1 13", "ride 0", "canteen", "horsepark", "bonfire",
                                              "elevator", "adsbox"}));
    EXPECT_TRUE(answered);
}

TEST_F(GameManagerEventsTest, FlyToRemoveCashEmptiesTheCameraQueueEvenWithoutListeners) {
    manager->FireFlyToRemoveCash({1.0f, 2.0f, 3.0f});
    // There is no subscriber yet, so emptying the queue cannot depend on having one.
    EXPECT_EQ(unlockDequeues, 1);

    Engine::Vector3 flown;
    const int key = 0;
    manager->FLY_TO_REMOVE_CASH += {&key, [&](Engine::Vector3 to) {
                                        // Checked inside the callback because only there can the
                                        // order be seen. The count is 2 as the first raise already
                                        // added one.
                                        EXPECT_EQ(unlockDequeues, 2) << "the queue is emptied first";
                                        flown = to;
                                    }};
    manager->FireFlyToRemoveCash({1.0f, 2.0f, 3.0f});
    // Also proves that the callback ran, since otherwise flown would not hold the position passed
    // in.
    EXPECT_EQ(flown, Engine::Vector3(1.0f, 2.0f, 3.0f));
}

// The game manager's events, the timer's listener lists and the string bus keep different
// rules; these pin the differences so that nobody unifies them by accident.
TEST_F(GameManagerEventsTest, TheThreeSubscriberListsKeepTheirOwnRules) {
    ProgressListener a{&calls, "a", {}};
    ProgressListener late{&calls, "late", {}};

    // Listener list: adding again moves the callback to the end, never twice.
    Events::OneListener<int> list;
    list.Add({&a, &ProgressListener::OnProgress});
    list.Add({&a, &ProgressListener::OnProgress});
    // Two adds of the same pair lead to one call, where the game manager's event below makes two.
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1"}));

    // Game-manager event: adding again runs the callback twice.
    calls.clear();
    manager->LEVEL_CHANGED += {&a, &ProgressListener::OnProgress};
    manager->LEVEL_CHANGED += {&a, &ProgressListener::OnProgress};
    manager->FireLevelChanged(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "a:2"}));

    // Bus: a listener added during a dispatch is called in that same dispatch, while the
    // game-manager event only calls it from the next raise.
    calls.clear();
    // The bus is one shared instance, unlike the manager's events, so the test uses an event name
    // of its own to stay clear of other listeners.
    auto& bus = Events::EventManager::Instance();
    const std::string name = "GameManagerEventsTest_Contrast";
    bus.onEvent(name, &a, [&](const std::any&) {
        calls.push_back("a");
        // Runs while the bus is still dispatching this very event. Since late appears in the
        // result, the dispatch also reaches entries added after it began.
        bus.onEvent(name, &late, [&](const std::any&) { calls.push_back("late"); });
    });
    bus.dispacthEvent(name, 0);
    // Both listeners must go before the test ends: the bus lives on, while their callbacks refer
    // to local variables of this test. The count of 0 at the end confirms it.
    bus.offEvent(name, &a);
    bus.offEvent(name, &late);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(bus.Count(name), 0);
}

} // namespace
} // namespace Game::Testing
