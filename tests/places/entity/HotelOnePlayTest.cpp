// Play tests of the first guest on the authored hotel 1: the shipped tables and scene, fresh
// saved values, the entity and reception modules built as the play state builds them, and a
// test pad worker standing in for the player at the desk and the beds.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/common/UnitController.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameUIConfig.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "places/common/ItemReceptionController.h"
#include "places/common/EntityUpdatableController.h"
#include "places/common/ItemRoomController.h"
#include "places/reception/ReceptionController.h"
#include "places/reception/ReceptionModule.h"
#include "places/room/RoomAvailableState.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"
#include "places/room/RoomReadyToPurchaseState.h"
#include "places/room/RoomUsedState.h"
#include "services/LoadResourceController.h"
#include "tests/places/support/TestPadWorker.h"
#include "tests/support/HotelLevelFixture.h"

namespace Game::Testing {
namespace {

namespace RoomState = Level::Room::RoomState;
using Level::RoomController;

class HotelOnePlayTest : public HotelLevelFixture {
protected:
    void TearDown() override {
        worker.reset();
        HotelLevelFixture::TearDown();
    }

    // Hotel 1 from what is saved, with the pad worker standing in for the player.
    void Play(const std::function<void()>& beforeModules = {}) {
        ASSERT_TRUE(HotelLevelFixture::Play(1, beforeModules));
        worker = std::make_unique<TestPadWorker>(*manager, *timer);
    }
    // Stopped and started again on the same saved data.
    void Replay() {
        worker.reset();
        ASSERT_TRUE(Leave());
        Play();
    }
    // The guide as a player leaves it who cleaned room 1: steps 1 and 2 finished.
    void FinishFirstGuideSteps() const {
        for (const Config::GuideMode& step : Config::GameUIConfig::Load().GuideModeList)
            if (step.hotel == 1 && step.id <= Level::EntityUpdatableController::GuideStepBeforeOffers)
                manager->Model->GuideModeList.push_back(step);
        manager->Model->Save();
    }
    template <class State> static bool IsIn(const RoomController& room) {
        return dynamic_cast<State*>(room.CurrentState()) != nullptr;
    }
    int Saved(const std::string& suffix) const {
        return Engine::PlayerPrefs::GetInt(account + "_" + suffix, -1);
    }
    float Seconds() const { return timer->Time(); }

    std::unique_ptr<TestPadWorker> worker;
};

TEST_F(HotelOnePlayTest, TheFirstGuestChecksInSleepsLeavesAndTheCleanRoomOpensTheNext) {
    Play();
    ASSERT_NE(reception, nullptr);
    ASSERT_EQ(manager->Rooms.size(), 20u);
    RoomController& first = Room(1);
    RoomController& second = Room(2);
    EXPECT_TRUE(IsIn<RoomState::RoomAvailableState>(first));
    EXPECT_FALSE(IsIn<RoomState::RoomReadyToPurchaseState>(second)) << "room 2 waits for guide step 2";

    // Queue 0 fills at 0, 0.5 ... 2 s; desk 0 reserves room 1 and waits for the player.
    const float start = Seconds();
    ASSERT_TRUE(RunUntil(300, [&] { return Queued(0) == 5; }));
    EXPECT_NEAR(Seconds() - start, 2.0f, 0.1f);
    EXPECT_EQ(reception->ReservedRoom(&Desk(0)), &first);
    EXPECT_TRUE(manager->ContainsItem(&Desk(0)));

    // The worker serves the desk once the front guest idles there: 3 s.
    ASSERT_TRUE(RunUntil(600, [&] { return reception->IsCustomerToPlace(); }));
    worker->Work(Desk(0));
    const float served = Seconds();
    ASSERT_TRUE(RunUntil(300, [&] { return reception->CheckInCount() == 1; }));
    EXPECT_NEAR(Seconds() - served, 3.0f, 0.1f);
    const std::string receptionId = reception->Reception()->Model->ID;
    EXPECT_EQ(Saved("Cash" + receptionId), 5);
    Level::UnitController* guest = manager->CustomerRoomMap.begin()->first;

    // The guest reaches room 1 and sleeps 8 s; the room pays its tip and waits to be cleaned.
    ASSERT_TRUE(RunUntil(1200, [&] { return IsIn<RoomState::RoomOccupiedState>(first); }));
    const float asleep = Seconds();
    ASSERT_TRUE(RunUntil(700, [&] { return IsIn<RoomState::RoomUsedState>(first); }));
    EXPECT_NEAR(Seconds() - asleep, 8.0f, 0.1f);
    EXPECT_EQ(Saved("Cash" + first.Model->ID), 2);
    EXPECT_EQ(Saved("isUsedWord" + first.Model->ID), 1);
    EXPECT_TRUE(LoadResourceController::GetInstance().IngIsGuidStep(2)) << "guide step 2 open";

    // Its three pads cleaned: available again, step 2 done, room 2 offered.
    const float cleaning = config.GetPlayerCleaningTime(0.0f);
    for (Level::ItemRoomController* item : first.Items()) {
        worker->Clean(*item, cleaning);
        ASSERT_TRUE(RunUntil(600, [&] { return !worker->IsBusy(); }));
    }
    EXPECT_TRUE(IsIn<RoomState::RoomAvailableState>(first));
    EXPECT_TRUE(LoadResourceController::GetInstance().IsHasGuid(2));
    EXPECT_TRUE(IsIn<RoomState::RoomReadyToPurchaseState>(second));

    // The guest leaves by the exit and is forgotten.
    ASSERT_TRUE(RunUntil(1200, [&] {
        return std::find(manager->Customers.begin(), manager->Customers.end(), guest) ==
               manager->Customers.end();
    }));
    EXPECT_EQ(manager->CustomerRoomMap.count(guest), 0u);
}

TEST_F(HotelOnePlayTest, RoomTwoIsPaidInChunksAcrossARestartAndBoughtOnce) {
    Engine::PlayerPrefs::SetInt(account + "_Cash1", 100);
    Play([&] { FinishFirstGuideSteps(); });
    RoomController* second = &Room(2);
    ASSERT_TRUE(IsIn<RoomState::RoomReadyToPurchaseState>(*second));
    ASSERT_EQ(second->Model->PricePurchase, 40);
    int progress = 0;
    manager->ADD_GAME_PROGRESS.Add({this, [&](Engine::Vector3, int stars, int) { progress += stars; }});

    // 40 from a purse of 100, an eighth of what is left each time: 5, 4, 3 ...
    worker->Pay(*second->ItemBuyUpdate());
    for (const int left : {35, 31, 28}) {
        ASSERT_TRUE(RunUntil(30, [&] { return second->Model->PricePurchase <= left; }));
        EXPECT_EQ(second->Model->PricePurchase, left);
    }
    worker->Leave();
    EXPECT_EQ(Saved("UnlockResidue1" + second->Model->ID), 28);
    EXPECT_EQ(Saved("Cash1"), 100 - 12);
    EXPECT_EQ(progress, 0);

    // Stopped and played again on the same data: the price starts from the residue.
    Replay();
    second = &Room(2);
    ASSERT_TRUE(IsIn<RoomState::RoomReadyToPurchaseState>(*second));
    EXPECT_EQ(second->Model->PricePurchase, 28);
    manager->ADD_GAME_PROGRESS.Add({this, [&](Engine::Vector3, int stars, int) { progress += stars; }});
    worker->Pay(*second->ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(600, [&] { return !IsIn<RoomState::RoomReadyToPurchaseState>(*second); }));
    worker->Leave();
    EXPECT_TRUE(IsIn<RoomState::RoomAvailableState>(*second));
    EXPECT_TRUE(second->Model->IsPurchased);
    EXPECT_EQ(Saved("isPurchasedWord" + second->Model->ID), 1);
    EXPECT_EQ(Saved("UnlockResidue1" + second->Model->ID), -1) << "residue gone";
    EXPECT_EQ(Saved("Cash1"), 100 - 40) << "paid once in all";
    EXPECT_EQ(progress, 1);
}

TEST_F(HotelOnePlayTest, TwoReceptionistsCheckGuestsInToTwoRoomsWithNoPlayer) {
    SaveLevel(1, 1, Config::EntityType::Reception, 0, 2);
    SavePurchased(1, 1, Config::EntityType::Room, 2);
    Play();
    EXPECT_EQ(reception->ReceptionistCount(), 2);
    RunFrames(1);
    EXPECT_EQ(reception->ReservedRoom(&Desk(0)), &Room(1));
    EXPECT_EQ(reception->ReservedRoom(&Desk(1)), &Room(2));
    ASSERT_TRUE(RunUntil(1200, [&] { return reception->CheckInCount() == 2; }));
    EXPECT_EQ(manager->CustomerRoomMap.size(), 2u);
}

TEST_F(HotelOnePlayTest, LeavingTheLevelWhileTheQueueFillsStopsTheFillingAndForgetsTheGuests) {
    Play();
    ASSERT_TRUE(RunUntil(300, [&] { return Queued(0) == 2; }));
    reception->Dispose();
    modules.DisposeLevelModules(); // disposes the reception again
    EXPECT_TRUE(manager->Customers.empty());
    RunFrames(180); // the fill's waits would have come due
    EXPECT_TRUE(manager->Customers.empty());
}

TEST_F(HotelOnePlayTest, ARoomsTipIsKeptAcrossARestart) {
    SaveLevel(1, 1, Config::EntityType::Reception, 0, 2);
    SavePurchased(1, 1, Config::EntityType::Room, 2);
    Play();
    const std::string firstId = Room(1).Model->ID;
    ASSERT_TRUE(RunUntil(2400, [&] { return IsIn<RoomState::RoomUsedState>(Room(1)); }));
    EXPECT_EQ(Saved("Cash" + firstId), 2) << "saved when paid";

    Replay();
    EXPECT_EQ(Room(1).Model->Cash, 2);
    EXPECT_TRUE(IsIn<RoomState::RoomUsedState>(Room(1))) << "still waits to be cleaned";
}

TEST_F(HotelOnePlayTest, APaidRoomUpgradeIsKeptAcrossARestartAndNeverPaidAgain) {
    // Area 1 bought whole (rooms 1 to 3): its first room's upgrade opens the round.
    SavePurchased(1, 1, Config::EntityType::Room, 2);
    SavePurchased(1, 1, Config::EntityType::Room, 3);
    Engine::PlayerPrefs::SetInt(account + "_Key_StarBuild1", 9);
    Engine::PlayerPrefs::SetInt(account + "_Cash1", 1000);
    Play();
    RoomController* first = &Room(1);
    ASSERT_TRUE(manager->ContainsItem(first->ItemBuyUpdate())) << "the first upgrade is offered";
    worker->Pay(*first->ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(600, [&] { return first->Model->Lvl == 1; }));
    worker->Leave();
    EXPECT_EQ(Saved("Key_Entitylvl" + first->Model->ID), 1) << "saved at payment";
    EXPECT_EQ(Saved("UnlockResidue1" + first->Model->ID + "Update"), -1);
    EXPECT_EQ(Saved("Cash1"), 1000 - 60);

    Replay();
    first = &Room(1);
    EXPECT_EQ(first->Model->Lvl, 1);
    EXPECT_EQ(first->Model->PriceUpdate, 90) << "the next upgrade is priced";
    RunFrames(60);
    EXPECT_EQ(Saved("Cash1"), 1000 - 60) << "never paid again";
}

} // namespace
} // namespace Game::Testing
