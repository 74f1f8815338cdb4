#include <vector>

#include <gtest/gtest.h>

#include "places/common/ItemController.h"

namespace Game::Testing {
namespace {

using Level::ItemController;
using Level::ItemType;

struct Listener {
    ItemController* pad = nullptr;
    std::vector<int>* log = nullptr;
    int id = 0;
    bool leaves = false;
    void OnFinished(ItemController* raised) {
        log->push_back(id);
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
    pad.FireItemFinished();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 2}));
}

TEST(ItemControllerTest, EachCallbackRaisesOnlyItsOwnHandlersWithThePad) {
    ItemController pad(Engine::Ref<Engine::Transform>(), 2.5f, ItemType::DropInventory);
    std::vector<const char*> raised;
    auto record = [&raised](const char* name) {
        return Engine::Delegate<void(ItemController*)>(name, [&raised, name](ItemController*) { raised.push_back(name); });
    };
    pad.PLAYER_ON_ITEM.Add(record("on"));
    pad.ITEM_FINISHED.Add(record("finished"));
    pad.UNIT_LEFT_TOILET_CABINE.Add(record("left"));
    pad.USE_HORSE_SADDLE.Add(record("saddle"));
    pad.USE_BONFIRE_WOOD.Add(record("wood"));
    Level::InventoryController* delivered = nullptr;
    pad.UNIT_REPAST_TYPE.Add({&pad, [&](ItemController* p, Level::InventoryController* good) {
                                  EXPECT_EQ(p, &pad);
                                  delivered = good;
                                  raised.push_back("repast");
                              }});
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

} // namespace
} // namespace Game::Testing
