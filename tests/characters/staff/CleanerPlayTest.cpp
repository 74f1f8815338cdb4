// Play tests of the cleaners on the authored hotel 1: hired on their pad, they walk to the used
// pads of their area, clean them in their own time and walk back to their station.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/common/CleanerUnitView.h"
#include "characters/staff/CleanerCleaningState.h"
#include "characters/staff/CleanerHiddenState.h"
#include "characters/staff/CleanerIdleState.h"
#include "characters/staff/CleanerReadyToPurchaseState.h"
#include "characters/staff/CleanerWalkHomeState.h"
#include "characters/staff/CleanerWalkToItemState.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/MathUtil.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/horse/HorseParkController.h"
#include "places/common/ItemRoomController.h"
#include "places/room/RoomAvailableState.h"
#include "places/room/RoomController.h"
#include "places/room/RoomUsedState.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Config::EntityType;
using Level::CleanerController;
using Level::ItemController;
using Level::RoomController;
using Utilities::MathUtil;
namespace CleanerState = Level::Cleaner::CleanerState;

// Each test writes saved keys, loads the level with Play(), then steps it with RunUntil or
// RunFrames and reads state objects, models and saved values. Keys go in before Play() so that the
// level starts from them. The fixture's worker plays the person on a pad, paying or working there
// until Leave(). Progress events are raised by hand where a cleaner has to reconsider whether it
// can be offered.
class CleanerPlayTest : public HotelPlacesFixture {
protected:
    // The first dereference takes the iterator, the second the stored pointer. The number must
    // exist in the level, because end() would be dereferenced otherwise.
    CleanerController& Cleaner(int number) const {
        return **std::find_if(manager->Cleaners.begin(), manager->Cleaners.end(),
                              [number](CleanerController* cleaner) { return cleaner->View->Number == number; });
    }
    RoomController& Room(int number) const {
        return **std::find_if(manager->Rooms.begin(), manager->Rooms.end(),
                              [number](RoomController* room) { return room->Model->Number == number; });
    }
    // A state is recognised by its dynamic type, so a null current state simply gives false.
    template <class State> static bool IsIn(const CleanerController& cleaner) {
        return dynamic_cast<State*>(cleaner.CurrentState()) != nullptr;
    }
    void SaveInt(const std::string& suffix, int value) { Engine::PlayerPrefs::SetInt(account + "_" + suffix, value); }
    static std::string Id(EntityType type, int number) { return MathUtil::GenerateEntityID(1, 1, type, number); }
    // Room 1 bought and left to be cleaned when the level starts.
    void SaveRoomOneUsed() {
        // Both flags are set, since the tests need a room that is owned and dirty at once.
        SaveInt("isPurchasedWord" + Id(EntityType::Room, 1), 1);
        SaveInt("isUsedWord" + Id(EntityType::Room, 1), 1);
    }
    // Counts the finishes of every pad of room 1.
    void CountFinishes(RoomController& room) {
        // All pads feed one total, so a room with three pads ends at 3 when each finishes once.
        for (Level::ItemRoomController* item : room.Items())
            item->ITEM_FINISHED += {this, [this](ItemController*) { ++finishes; }};
    }
    int finishes = 0;
};

TEST_F(CleanerPlayTest, AHiredCleanerCleansEachUsedPadInItsCleaningTimeAndGoesHome) {
    SaveRoomOneUsed();
    // Hired from the save, so no payment is needed before the cleaner can leave.
    SaveInt("isPurchasedWord" + Id(EntityType::Cleaner, 0), 1);
    Play();
    CleanerController& cleaner = Cleaner(0);
    EXPECT_EQ(cleaner.Model->ID, Id(EntityType::Cleaner, 0));
    EXPECT_EQ(cleaner.View->gameObject().name, cleaner.Model->ID);
    RoomController& room = Room(1);
    ASSERT_TRUE(dynamic_cast<Level::Room::RoomState::RoomUsedState*>(room.CurrentState()));
    const float cleaningTime = cleaner.Model->CleaningTime;
    // With a time of zero the duration check further down would prove nothing.
    ASSERT_GT(cleaningTime, 0.0f);
    for (Level::ItemRoomController* item : room.Items())
        EXPECT_FLOAT_EQ(item->Model().Duration, cleaningTime) << "the pads take the hired cleaner's time";
    // Subscribed before any frames are run below, so the first finish cannot be missed.
    CountFinishes(room);

    // Hired and a used pad of its area registered: it leaves for it at once.
    EXPECT_TRUE(IsIn<CleanerState::CleanerWalkToItemState>(cleaner));
    ASSERT_TRUE(RunUntil(1200, [&] { return IsIn<CleanerState::CleanerCleaningState>(cleaner); }));
    // The clock starts once cleaning is seen, which keeps the walk out of the measured time.
    const float started = Seconds();
    ASSERT_TRUE(RunUntil(600, [&] { return finishes == 1; }));
    // The tolerance covers the frame steps at which the start and the finish are noticed.
    EXPECT_NEAR(Seconds() - started, cleaningTime, 0.05f);

    // The three pads one after another, then the room is clean and the cleaner walks home.
    ASSERT_TRUE(RunUntil(3000, [&] {
        return dynamic_cast<Level::Room::RoomState::RoomAvailableState*>(room.CurrentState()) != nullptr;
    }));
    // The wait above looks at the room, not the counter, so this also catches a pad finished
    // twice.
    EXPECT_EQ(finishes, 3);
    // The saved flag has to fall as well, or the room would load as used next time.
    EXPECT_EQ(Saved("isUsedWord" + room.Model->ID), 0);
    ASSERT_TRUE(RunUntil(1200, [&] { return IsIn<CleanerState::CleanerIdleState>(cleaner); }));
    const Engine::Vector3 station = cleaner.Transform()->position();
    const Engine::Vector3 at = cleaner.UnitView()->Position();
    // Heights are set to 0 on both points, so only the distance on the ground counts.
    EXPECT_LT(Engine::Vector3::Distance({at.x, 0.0f, at.z}, {station.x, 0.0f, station.z}), 0.5f);
}

// The second pair of hands is the fixture's worker; only cleaner 0 is hired here.
TEST_F(CleanerPlayTest, TwoCleanersOnOnePadFinishItOnceAndTheOtherGoesHome) {
    SaveRoomOneUsed();
    SaveInt("isPurchasedWord" + Id(EntityType::Cleaner, 0), 1);
    Play();
    CleanerController& first = Cleaner(0);
    RoomController& room = Room(1);
    CountFinishes(room);
    ASSERT_TRUE(RunUntil(1200, [&] { return IsIn<CleanerState::CleanerCleaningState>(first); }));
    ItemController* pad = manager->FindUsedItem(1, Level::ItemType::Clean);
    ASSERT_NE(pad, nullptr) << "nothing is reserved: the pad being cleaned stays registered";

    // A second worker on the same pad: whoever takes its time to 0 finishes it, once.
    worker->Work(*pad);
    // Waiting for at least 1 lets a double finish within one frame end the wait and fail the exact
    // check below.
    ASSERT_TRUE(RunUntil(600, [&] { return finishes >= 1; }));
    // A few more frames give a late second finish the chance to be counted.
    RunFrames(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(manager->ContainsItem(pad));
    EXPECT_FALSE(IsIn<CleanerState::CleanerCleaningState>(first)) << "it left the finished pad";
}

TEST_F(CleanerPlayTest, OfferedOnItsPadHiredInChunksAndStartsWork) {
    SaveRoomOneUsed();
    Play();
    manager->Model->SetCash(1000);
    CleanerController& cleaner = Cleaner(0);
    // The offer is made in answer to a progress event, so one is raised with a count 10 above the
    // loaded star value.
    manager->FireProgressChanged(manager->Model->LoadStar(Config::StarType::Build) + 10);
    ASSERT_TRUE(IsIn<CleanerState::CleanerReadyToPurchaseState>(cleaner));
    EXPECT_FALSE(cleaner.UnitView()->gameObject().activeSelf()) << "the figure shows once hired";
    ASSERT_TRUE(manager->ContainsItem(cleaner.ItemBuyUpdate()));
    int hired = 0;
    // The comparison adds 1 for this cleaner and 0 for another one.
    manager->CLEANER_PURCHASED += {&hired, [&](CleanerController* c) { hired += c == &cleaner; }};
    worker->Pay(*cleaner.ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(2000, [&] { return cleaner.Model->IsPurchased; }));
    worker->Leave();
    // The price is paid over several steps, but the purchase must be announced once.
    EXPECT_EQ(hired, 1);
    // Leaves 880: the last chunk may not take more than the rest of the price.
    EXPECT_EQ(manager->Model->Cash(), 1000 - 120);
    EXPECT_EQ(Saved("isPurchasedWord" + cleaner.Model->ID), 1);
    EXPECT_TRUE(cleaner.UnitView()->gameObject().activeSelf());
    EXPECT_TRUE(IsIn<CleanerState::CleanerWalkToItemState>(cleaner)) << "room 1 waits to be cleaned";
}

TEST_F(CleanerPlayTest, AnUpgradeBoughtWhileItWalksChangesItsSpeedOnTheNextFrameAndSurvivesARestart) {
    SaveRoomOneUsed();
    SaveInt("isPurchasedWord" + Id(EntityType::Cleaner, 0), 1);
    Play();
    // Less than the upgrade costs, so that the payment stalls partway.
    manager->Model->SetCash(100);
    CleanerController& cleaner = Cleaner(0);
    ASSERT_TRUE(IsIn<CleanerState::CleanerWalkToItemState>(cleaner));
    // Copied as a number, because it is compared after the restart with the model of a newly
    // fetched cleaner.
    const float speed0 = cleaner.Model->Speed;
    EXPECT_FALSE(manager->ContainsItem(cleaner.ItemBuyUpdate())) << "the stars are short of the next level";
    // The count is stored in the model and then announced; the event makes the cleaner check its
    // upgrade again.
    manager->Model->SaveStar(6);
    manager->FireProgressChanged(6);
    ASSERT_TRUE(manager->ContainsItem(cleaner.ItemBuyUpdate()));
    EXPECT_TRUE(cleaner.View->HudView->gameObject().activeSelf());

    // 100 of the 180 paid, then the level restarts: the rest is what the cleaner asks.
    worker->Pay(*cleaner.ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(2000, [&] { return manager->Model->Cash() == 0; }));
    worker->Leave();
    // 180 - 100 = 80, and the same rest must come back from the save after the restart.
    EXPECT_EQ(cleaner.Model->PriceUpdate, 80);
    Restart();
    // Looked up again, since the restart sets the level up anew.
    CleanerController& again = Cleaner(0);
    EXPECT_EQ(again.Model->PriceUpdate, 80);
    ASSERT_TRUE(IsIn<CleanerState::CleanerWalkToItemState>(again));

    manager->Model->SetCash(500);
    worker->Pay(*again.ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(2000, [&] { return again.Model->Lvl == 1; }));
    worker->Leave();
    EXPECT_EQ(Saved("Key_Entitylvl" + again.Model->ID), 1);
    EXPECT_GT(again.Model->Speed, speed0);
    // The walking state passes the speed to the agent on a frame, so one has to run first.
    RunFrames(1);
    // The cleaner may have reached its pad while the upgrade was being paid; the agent's speed is
    // compared only if it still walks.
    if (IsIn<CleanerState::CleanerWalkToItemState>(again)) {
        EXPECT_FLOAT_EQ(again.UnitView()->agent()->speed, again.Model->Speed) << "the new level's speed mid-walk";
    }
}

TEST_F(CleanerPlayTest, AHorseParkWaiterStaysHiddenUntilItsHorseParkIsBought) {
    // The first argument is the hotel, here 2, so the fixture's Id() with its fixed 1 does not
    // fit.
    SaveInt("isPurchasedWord" + Utilities::MathUtil::GenerateEntityID(2, 1, EntityType::Area, 2), 1);
    Play(2);
    CleanerController& waiter = Cleaner(1);
    ASSERT_TRUE(waiter.Model->IsHorseParkCleaner);
    // The same 99 leads to the offer at the end, so the stars are not what holds the waiter back
    // here.
    manager->FireProgressChanged(99);
    EXPECT_TRUE(IsIn<CleanerState::CleanerHiddenState>(waiter)) << "no horse park in this level yet";

    // A local park stands in the manager's slot, which lets the test change one condition at a
    // time.
    Level::HorseParkController park;
    manager->HorsePark = &park;
    manager->FireProgressChanged(99);
    EXPECT_TRUE(IsIn<CleanerState::CleanerHiddenState>(waiter)) << "the horse park is not bought";
    // Only the flag changes; the event after it makes the waiter look again.
    park.Model->IsPurchased = true;
    manager->FireProgressChanged(99);
    EXPECT_TRUE(IsIn<CleanerState::CleanerReadyToPurchaseState>(waiter)) << "offered on the next progress change";
    // The waiter is disposed while the park still exists, and the pointer is cleared before the
    // local park goes out of scope.
    waiter.Dispose();
    manager->HorsePark = nullptr;
}

} // namespace
} // namespace Game::Testing
