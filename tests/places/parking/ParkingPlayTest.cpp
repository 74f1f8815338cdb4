// Play test of hotel 1's horse parking on the authored scene: bought in play, its horses come on
// "CreateHorse", wait at the barrier, are served, pay and leave; a full queue drops a request.
#include <any>
#include <vector>

#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Quaternion.h"
#include "framework/core/EventManager.h"
#include "places/common/ItemParkingController.h"
#include "places/common/LineController.h"
#include "places/common/WaiterController.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingLineCollider.h"
#include "places/parking/ParkingPurchasedState.h"
#include "places/parking/ParkingReadyToPurchaseState.h"
#include "places/parking/ParkingView.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Level::ParkingController;
namespace ParkingStates = Level::Parking::ParkingStates;

class ParkingPlayTest : public HotelPlacesFixture {
protected:
    template <class State> static bool IsIn(const ParkingController& parking) {
        return dynamic_cast<State*>(parking.CurrentState()) != nullptr;
    }
    static void AskForHorse() {
        Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_CreateHorse, std::string());
    }
    static float AngleTo(const Engine::Transform& piece, Engine::Vector3 euler) {
        return Engine::Quaternion::Angle(piece.rotation(), Engine::Quaternion::Euler(euler));
    }
    int Horses() const { return static_cast<int>(manager->ParkingCustomers.size()); }
};

TEST_F(ParkingPlayTest, BoughtInPlayItsHorsesAreServedPayAndAFullQueueDropsARequest) {
    SavePurchased(1, 1, Config::EntityType::Area, 2);
    Play();
    manager->Model->SetCash(1000);
    ParkingController& parking = *manager->Parking;
    EXPECT_EQ(parking.Model->ParkingFee, 10);

    // Offered at its 12 stars; the player pays its 500 off.
    manager->Model->SaveStar(12);
    manager->FireProgressChanged(12);
    ASSERT_TRUE(IsIn<ParkingStates::ParkingReadyToPurchaseState>(parking));
    worker->Pay(*parking.ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(3000, [&] { return IsIn<ParkingStates::ParkingPurchasedState>(parking); }));
    worker->Leave();
    EXPECT_EQ(manager->Model->Cash(), 500);
    RunFrames(2); // the line volume under the built meshes starts

    // The next request brings a horse to the front place; at the barrier it waits for service.
    AskForHorse();
    ASSERT_EQ(Horses(), 1);
    Level::ItemParkingController& desk = *parking.Item();
    ASSERT_TRUE(RunUntil(1200, [&] { return manager->ContainsItem(&desk); })) << "the horse reached the barrier";
    EXPECT_FLOAT_EQ(desk.Model().Duration, parking.Model->UnitProceedTime);
    RunFrames(60);
    EXPECT_FLOAT_EQ(desk.Model().Duration, parking.Model->UnitProceedTime) << "no waiter: only the player serves";

    // The player serves it: the gates open, the horse leaves, the parking earns its fee.
    worker->Work(desk);
    ASSERT_TRUE(RunUntil(300, [&] { return parking.Model->Cash == 10; }));
    const auto& gates = parking.View->Barrier;
    EXPECT_LT(AngleTo(*gates[0], {0, 90, 0}), 0.5f);
    EXPECT_LT(AngleTo(*gates[1], {0, -90, 0}), 0.5f);
    EXPECT_EQ(Saved("Cash" + parking.Model->ID), 10);
    ASSERT_TRUE(RunUntil(1200, [&] { return Horses() == 0; })) << "the horse reached the removal point";
    RunFrames(30);
    EXPECT_LT(AngleTo(*gates[0], {0, 0, 0}), 0.5f) << "closed behind it";
    EXPECT_LT(AngleTo(*gates[1], {0, 0, 0}), 0.5f);

    // Four places: a fifth request while four horses are queued is dropped.
    for (int i = 0; i < 5; ++i) AskForHorse();
    EXPECT_EQ(Horses(), 4);
}

} // namespace
} // namespace Game::Testing

namespace Game::Testing {
namespace {

TEST_F(ParkingPlayTest, AHiredWaiterServesTheFrontHorseByHimself) {
    SavePurchased(1, 1, Config::EntityType::Area, 2);
    SavePurchased(1, 1, Config::EntityType::Stable, 1);
    Play();
    Level::WaiterController waiter;
    waiter.Model->IsPurchased = true;
    manager->Waiter = &waiter;
    std::vector<Level::ItemType> animations;
    Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_Ani_Waiter, &animations,
                                             [&animations](const std::any& payload) {
                                                 if (const auto* type = std::any_cast<Level::ItemType>(&payload))
                                                     animations.push_back(*type);
                                             });
    RunFrames(2);
    ParkingController& parking = *manager->Parking;
    AskForHorse();
    ASSERT_TRUE(RunUntil(1200, [&] { return manager->ContainsItem(parking.Item()); }));
    EXPECT_EQ(animations, std::vector<Level::ItemType>{Level::ItemType::Parking});
    const float served = timer->Time();
    ASSERT_TRUE(RunUntil(600, [&] { return parking.Model->Cash == 10; })) << "no player on the desk";
    // The service time, then the gates turn open (0.2 s) before the horse leaves and pays.
    EXPECT_NEAR(timer->Time() - served, parking.Model->UnitProceedTime + 0.2f, 0.1f);
    Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_Ani_Waiter, &animations);
    manager->Waiter = nullptr;
}

} // namespace
} // namespace Game::Testing
