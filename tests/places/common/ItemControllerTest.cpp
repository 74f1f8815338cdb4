/*
 * Checks the pads that players and guests step on: how they raise their callbacks and how each
 * kind decides whether it is available. The base pad has one list of handlers per event and a Fire
 * method for each, which passes the pad itself along. The special kinds answer from plain counters
 * that the test sets directly, so no scene is needed and the transform stays empty.
 */
#include <vector>

#include <gtest/gtest.h>

#include "places/common/ItemBonfireAreaWoodController.h"
#include "places/common/ItemBonfirePlaceController.h"
#include "places/common/ItemController.h"
#include "places/common/ItemHorseParkSaddleController.h"
#include "places/common/ItemRepastController.h"
#include "places/common/ItemToiletController.h"

namespace Game::Testing {
namespace {

using Level::ItemController;
using Level::ItemType;

// Writes its id to a shared log, which shows both who was called and in which order. With leaves
// set it unsubscribes from inside its own call.
struct Listener {
    ItemController* pad = nullptr;
    std::vector<int>* log = nullptr;
    int id = 0;
    bool leaves = false;
    void OnFinished(ItemController* raised) {
        log->push_back(id);
        // The delegate is built anew here and still removes the one added earlier, since both name
        // the same object and method.
        if (leaves) raised->ITEM_FINISHED.Remove({this, &Listener::OnFinished});
    }
};

TEST(ItemControllerTest, ARaiseCallsTheHandlersPresentWhenItStarted) {
    ItemController pad(Engine::Ref<Engine::Transform>(), 1.0f, ItemType::Clean);
    std::vector<int> log;
    Listener first{&pad, &log, 1, true};
    Listener second{&pad, &log, 2, false};
    pad.ITEM_FINISHED.Add({&first, &Listener::OnFinished});
    pad.ITEM_FINISHED.Add({&second, &Listener::OnFinished});
    pad.FireItemFinished();
    EXPECT_EQ(log, (std::vector<int>{1, 2})); // the first left during the raise, the second still ran
    // The removal takes effect from this raise on, so only the second listener adds to the log.
    pad.FireItemFinished();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 2}));
}

TEST(ItemControllerTest, EachCallbackRaisesOnlyItsOwnHandlersWithThePad) {
    ItemController pad(Engine::Ref<Engine::Transform>(), 2.5f, ItemType::DropInventory);
    std::vector<const char*> raised;
    auto record = [&raised](const char* name) {
        // The name is captured by value, because the handler runs long after record has returned.
        return Engine::Delegate<void(ItemController*)>(name, [&raised, name](ItemController*) { raised.push_back(name); });
    };
    pad.PLAYER_ON_ITEM.Add(record("on"));
    pad.ITEM_FINISHED.Add(record("finished"));
    pad.UNIT_LEFT_TOILET_CABINE.Add(record("left"));
    pad.USE_HORSE_SADDLE.Add(record("saddle"));
    pad.USE_BONFIRE_WOOD.Add(record("wood"));
    Level::InventoryController* delivered = nullptr;
    // This event also carries the delivered good, so it needs its own handler instead of record.
    pad.UNIT_REPAST_TYPE.Add({&pad, [&](ItemController* p, Level::InventoryController* good) {
                                  EXPECT_EQ(p, &pad);
                                  delivered = good;
                                  raised.push_back("repast");
                              }});
    // The events are raised in a different order from the one they were added in, so a mixed-up
    // callback would show in the log.
    pad.FireUseBonfireWood();
    pad.FireUnitLeftToiletCabine();
    pad.FirePlayerOnItem();
    pad.FireRepastType(nullptr);
    pad.FireUseHorseSaddle();
    pad.FireItemFinished();
    EXPECT_EQ(raised, (std::vector<const char*>{"wood", "left", "on", "repast", "saddle", "finished"}));
    EXPECT_EQ(delivered, nullptr);
    EXPECT_FLOAT_EQ(pad.Radius(), 2.5f);
    EXPECT_EQ(pad.Model().Duration, 0.0f);
    EXPECT_EQ(pad.Area, 0);
}

TEST(ItemControllerTest, TheKindsOfPadAnswerFromTheirCounts) {
    const Engine::Ref<Engine::Transform> here;
    Level::ItemRepastController table(here, 1.0f, ItemType::DropInventory, {}, 3);
    struct Dishes {
        int meat, rice;
        bool available, meatDue, riceDue;
    };
    // The table is available only with both counts at 0. With 2 and 0 it is not, and only the
    // first dish is reported as due.
    for (const Dishes& d : {Dishes{0, 0, true, false, false}, Dishes{2, 0, false, true, false},
                            Dishes{0, 1, false, false, true}, Dishes{1, 1, false, true, true}}) {
        table.Canteen1Count = d.meat;
        table.Canteen2Count = d.rice;
        EXPECT_EQ(table.IsAvailable(), d.available);
        // True while the count is above 0, so this reports dishes still on the table, not an empty
        // one.
        EXPECT_EQ(table.IsCanteen1Clear(), d.meatDue);
        EXPECT_EQ(table.IsCanteen2Clear(), d.riceDue);
    }
    EXPECT_EQ(table.Area, 3);

    Level::ItemToiletController cabin(here, 1.0f, ItemType::DropInventory, {}, "Hotel1_Prestige1_WC_1_0", 2);
    cabin.VisitsCountMax = 5;
    // For the cabin the counter is use: 4 of 5 still leaves a visit, 5 of 5 closes it.
    cabin.VisitsCount = 4;
    EXPECT_TRUE(cabin.IsAvailable());
    cabin.VisitsCount = 5;
    EXPECT_FALSE(cabin.IsAvailable());
    EXPECT_EQ(cabin.ID, "Hotel1_Prestige1_WC_1_0");

    Level::ItemHorseParkSaddleController saddles(here, 1.0f, ItemType::DropInventory, {}, 4);
    Level::ItemBonfireAreaWoodController wood(here, 1.0f, ItemType::DropInventory, {}, 4);
    // For saddles and wood the counter is stock, the other way round from the cabin: 0 of 16 is
    // unavailable, and 16 of 16 is both available and full.
    saddles.VisitsCountMax = 16;
    EXPECT_FALSE(saddles.IsAvailable()); // none in stock
    EXPECT_FALSE(saddles.IsMax());
    saddles.VisitsCount = 16;
    EXPECT_TRUE(saddles.IsAvailable());
    EXPECT_TRUE(saddles.IsMax());
    wood.VisitsCountMax = 8;
    // A count above the maximum also counts as full, so 9 of 8 does not slip past the check.
    wood.VisitsCount = 9;
    EXPECT_TRUE(wood.IsMax());

    // A seat's number is not kept: two seats of different numbers are alike.
    Level::ItemBonfirePlaceController seat(here, 1.0f, ItemType::BonfirePlace, {}, 5, 7);
    // A seat works like the cabin: free with 1 of 2 units, taken with 2.
    seat.UnitCountMax = 2;
    seat.UnitCount = 1;
    EXPECT_TRUE(seat.IsAvailable());
    seat.UnitCount = 2;
    EXPECT_FALSE(seat.IsAvailable());
    EXPECT_EQ(seat.Area, 5);
}

} // namespace
} // namespace Game::Testing
