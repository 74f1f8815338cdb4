// Play test of hotel 2's horse park on the authored scene: bought by the player it brings its
// first three stalls, takes deliveries of saddles, sends its queued guests to take one (paying
// the park's fee), lends them a stall's horse for a ride and waits for the horse to be fed.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "characters/guests/UnitIdleState.h"
#include "characters/guests/UnitInHorseMewsState.h"
#include "characters/guests/UnitWalkToSpecialState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "places/common/LineController.h"
#include "places/horse/HorseMewsAvailableState.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsReadyToPurchaseState.h"
#include "places/horse/HorseMewsUsedState.h"
#include "places/horse/HorseMewsView.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkPurchasedState.h"
#include "places/horse/HorseParkReadyToPurchaseState.h"
#include "places/horse/HorseParkView.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Level::HorseMewsController;
using Level::HorseParkController;
using Level::UnitController;
namespace ParkStates = Level::Horse::HorseParkStates;
namespace StallStates = Level::Horse::HorseMewsStates;

class HorseParkPlayTest : public HotelPlacesFixture {
protected:
    template <class State, class Place> static bool IsIn(const Place& place) {
        return dynamic_cast<State*>(place.CurrentState()) != nullptr;
    }
    template <class State> static bool IsIn(const UnitController& guest) {
        return dynamic_cast<State*>(guest.CurrentState()) != nullptr;
    }
    // A guest standing idle at a place of the park's queue.
    UnitController& QueueGuest(int index) {
        auto& [place, occupant] = manager->HorsePark->Line->PlaceUnitMap[static_cast<size_t>(index)];
        UnitController& guest = MakeGuest(place->position());
        occupant = &guest;
        guest.SwitchToState(std::make_unique<Level::Unit::UnitIdleState>());
        return guest;
    }
    // One delivery of saddles put down on the pad, by the player or by a worker.
    void Deliver(bool byPlayer) {
        Level::ItemHorseParkSaddleController& pad = *manager->HorsePark->Item;
        manager->RemoveItem(&pad);
        pad.IsPlayerDelivered = byPlayer;
        pad.FireItemFinished();
    }
    int SupplySaddleCount() {
        for (const auto& task : manager->Model->ToDayTaskStorage().dayTaskData)
            if (task.TaskCode == Config::TaskType::SupplySaddle) return task.CurrentCount;
        return -1;
    }
    void AddSupplySaddleTask() {
        auto& tasks = manager->Model->ToDayTaskStorage().dayTaskData;
        tasks.resize(1);
        tasks[0].Id = 1;
        tasks[0].TaskCode = Config::TaskType::SupplySaddle;
        tasks[0].TaskTargetCount = 10;
    }
};

TEST_F(HorseParkPlayTest, BoughtByThePlayerItStocksSaddlesLendsAHorseAndWaitsForItToBeFed) {
    SavePurchased(2, 1, EntityType::Area, 2);
    Play(2);
    AddSupplySaddleTask();
    manager->Model->SetCash(5000);
    HorseParkController& park = *manager->HorsePark;
    EXPECT_TRUE(manager->HorsesMews.empty()) << "no stalls before the park is bought";

    // Offered at 16 stars (the stalls' target too); the player pays it off.
    manager->Model->SaveStar(16);
    manager->FireProgressChanged(16);
    ASSERT_TRUE(IsIn<ParkStates::HorseParkReadyToPurchaseState>(park));
    worker->Pay(*park.ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(3000, [&] { return IsIn<ParkStates::HorseParkPurchasedState>(park); }));
    worker->Leave();
    EXPECT_EQ(manager->Model->Cash(), 3000);

    // Stalls 1 to 3 come bought, 4 and 5 are offered.
    ASSERT_EQ(manager->HorsesMews.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const HorseMewsController& stall = *manager->HorsesMews[static_cast<size_t>(i)];
        if (i < 3) {
            EXPECT_TRUE(IsIn<StallStates::HorseMewsAvailableState>(stall)) << "stall " << i + 1;
            EXPECT_EQ(Saved("isPurchasedWord" + stall.Model->ID), 1);
        } else {
            EXPECT_TRUE(IsIn<StallStates::HorseMewsReadyToPurchaseState>(stall)) << "stall " << i + 1;
        }
    }

    // An empty stock is registered for deliveries and sends nobody.
    Level::ItemHorseParkSaddleController& pad = *park.Item;
    EXPECT_EQ(pad.VisitsCount, 0);
    EXPECT_TRUE(manager->ContainsItem(&pad));
    EXPECT_TRUE(pad.View->Holder()->activeSelf());
    UnitController& first = QueueGuest(0);
    UnitController& second = QueueGuest(1);
    RunFrames(30);
    EXPECT_TRUE(IsIn<Level::Unit::UnitIdleState>(first));

    // The player's delivery of 8 sends the first idle guest; the queue moves up.
    Deliver(true);
    EXPECT_EQ(pad.VisitsCount, 8);
    EXPECT_EQ(SupplySaddleCount(), 1);
    EXPECT_TRUE(manager->ContainsItem(&pad)) << "8 is a multiple of 8 below the capacity";
    EXPECT_TRUE(IsIn<Level::Unit::UnitWalkToSpecialState>(first));
    EXPECT_EQ(park.Line->GetFirstCustomer(), &second);

    // The saddle lands in its hands: the park earns its fee, the stock loses one, stall 1 is taken.
    HorseMewsController& stall = *manager->HorsesMews[0];
    ASSERT_TRUE(RunUntil(1200, [&] { return park.Model->Cash == 15; }));
    EXPECT_EQ(Saved("Cash" + park.Model->ID), 15);
    EXPECT_EQ(pad.VisitsCount, 7);
    EXPECT_EQ(Saved("VisitsCount" + park.Model->ID), 7);
    EXPECT_FALSE(stall.IsAvailable);
    EXPECT_EQ(pad.View->StockObjects()[16]->activeSelf(), false) << "the first 17 of 24 pieces are gone";
    EXPECT_TRUE(pad.View->StockObjects()[17]->activeSelf());

    // It rides the stall's horse out and back; then the stall waits for the horse to be fed.
    ASSERT_TRUE(RunUntil(1200, [&] { return IsIn<Level::Unit::UnitInHorseMewsState>(first); }));
    const Engine::Vector3 home = stall.View->Item->HorseUnitView()->transform().position();
    const Engine::Vector3 mount = first.View->Position();
    Engine::Transform& horseModel = *stall.View->Item->HorseUnitView()->LocalTransform;
    const Engine::Vector3 horsePose = horseModel.localPosition();
    const Engine::Vector3 horseTurn = horseModel.localEulerAngles();
    float farthest = 0.0f;
    ASSERT_TRUE(RunUntil(3000, [&] {
        farthest = std::max(farthest, Engine::Vector3::Distance(
                                          stall.View->Item->HorseUnitView()->transform().position(), home));
        return IsIn<StallStates::HorseMewsUsedState>(stall);
    }));
    EXPECT_GT(farthest, 1.5f) << "the horse walked its way points";
    EXPECT_LT(Engine::Vector3::Distance(first.View->Position(), mount), 1e-4f) << "the rider is back where it mounted";
    EXPECT_LT(Engine::Vector3::Distance(horseModel.localPosition(), horsePose), 1e-4f);
    EXPECT_LT(Engine::Vector3::Distance(horseModel.localEulerAngles(), horseTurn), 1e-3f);
    Level::ItemHorseMewsController& stallPad = *stall.Item;
    EXPECT_TRUE(manager->ContainsItem(&stallPad));
    const float feeding = config.GetPlayerCleaningTime(manager->Model->PersonPowerAndPifuStorage().addition_CleraSpeed);
    EXPECT_FLOAT_EQ(stallPad.Model().DurationNominal, feeding);
    RunFrames(120);
    EXPECT_TRUE(IsIn<StallStates::HorseMewsUsedState>(stall)) << "used until fed";

    worker->Work(stallPad);
    ASSERT_TRUE(RunUntil(600, [&] { return IsIn<StallStates::HorseMewsAvailableState>(stall); }));
    EXPECT_TRUE(stall.IsAvailable);

    // A worker's delivery counts once as well.
    Deliver(false);
    EXPECT_EQ(SupplySaddleCount(), 2);
}

} // namespace
} // namespace Game::Testing
