/*
 * Takes rooms through their life: hidden, offered, available, occupied, used, cleaned and
 * upgraded. A room picks its first state while it is constructed, from the saved flags, its area
 * and the rooms before it, so each test writes the saves and adds the areas before it calls Build.
 * Later changes come from the test's worker, from manager events or from a direct state switch,
 * and are checked both on the model and in the saves. A restart is played by destroying the rooms
 * and building them again on the same saves.
 */
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/common/ItemRoomController.h"
#include "places/room/RoomAvailableState.h"
#include "places/room/RoomController.h"
#include "places/room/RoomHiddenState.h"
#include "places/room/RoomOccupiedState.h"
#include "places/room/RoomReadyToPurchaseState.h"
#include "places/room/RoomUsedState.h"
#include "services/LoadResourceController.h"
#include "tests/places/support/TestPadWorker.h"
#include "tests/support/HotelOneRooms.h"

namespace Game::Testing {
namespace {

using Level::RoomController;
namespace RoomState = Level::Room::RoomState;

class RoomStatesTest : public HotelOneRooms {
protected:
    void SetUp() override {
        HotelOneRooms::SetUp();
        LoadResourceController::ResetForTests();
        LoadResourceController::IsGuidPattern = false;
        Engine::PlayerPrefs::SetInt(account + "_Hotel", 1);
        // Number, area and price: room 1 is free, room 2 costs 40, and room 3 is free but lies in
        // area 2.
        LoadRoomTables({{1, 1, 0}, {2, 1, 40}, {3, 2, 0}});
    }
    void TearDown() override {
        // The rooms go before the base fixture, which owns the context they were built with.
        rooms.clear();
        LoadResourceController::ResetForTests();
        HotelOneRooms::TearDown();
    }

    // Rooms have to be built in number order, because a new room looks at the ones already in the
    // manager's list. The returned reference stays valid when the vector grows, since the vector
    // holds pointers.
    RoomController& Build(int number) {
        rooms.push_back(std::make_unique<RoomController>(MakeRoomView(number), *context));
        RoomController& room = *rooms.back();
        manager->Rooms.push_back(&room);
        return room;
    }
    // The cast also accepts a base class, so it suits checks by kind of state. The table of first
    // states compares typeid where the exact class matters.
    template <class State> static bool IsIn(const RoomController& room) {
        return dynamic_cast<State*>(room.CurrentState()) != nullptr;
    }
    void SetPurse(int cash) { Engine::PlayerPrefs::SetInt(account + "_Cash1", cash); }

    std::vector<std::unique_ptr<RoomController>> rooms;
};

// The first state by what is saved and what the level holds.
struct FirstStateCase {
    const char* name;
    bool roomBought;
    bool areaBought;
    bool savedUsed;
    int stars;
    // A reference because type_info cannot be copied. The objects that typeid refers to live until
    // the program ends.
    const std::type_info& expected;
};

// The area decides before anything else: with it unbought the room is hidden, even when it is
// saved as bought or there are 9 stars.
TEST_F(RoomStatesTest, FirstStateFollowsPurchaseAreaUseStarsAndNumberOrder) {
    const FirstStateCase cases[] = {
        {"bought, area bought, used", true, true, true, 0, typeid(RoomState::RoomUsedState)},
        {"bought, area bought", true, true, false, 0, typeid(RoomState::RoomAvailableState)},
        {"bought, area not bought", true, false, false, 9, typeid(RoomState::RoomHiddenState)},
        {"offered", false, true, false, 0, typeid(RoomState::RoomReadyToPurchaseState)},
        {"area not bought", false, false, false, 9, typeid(RoomState::RoomHiddenState)},
    };
    for (const FirstStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty saves, so the current hotel has to be written again.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetInt(account + "_Hotel", 1);
        StartLevel();
        AddArea(1, c.areaBought);
        SaveBuildStars(c.stars);
        if (c.roomBought) SaveRoomBought(2);
        if (c.savedUsed) Engine::PlayerPrefs::SetInt(account + "_isUsedWord" + RoomId(2), 1);
        RoomController& room = Build(2); // alone: no room before it
        // Dereferencing the pointer makes typeid report the actual state class, not the declared
        // base.
        EXPECT_EQ(typeid(*room.CurrentState()), c.expected);
        rooms.clear();
        areas.clear();
    }
}

TEST_F(RoomStatesTest, RoomsAreOfferedInNumberOrder) {
    StartLevel();
    AddArea(1, true);
    AddArea(2, true);
    SaveBuildStars(9);
    RoomController& first = Build(1);
    RoomController& second = Build(2);
    // Room 3 is free and its area is bought, yet it stays hidden until its turn in the order
    // comes.
    RoomController& third = Build(3);
    EXPECT_TRUE(IsIn<RoomState::RoomAvailableState>(first)) << "price 0: bought the moment it is offered";
    EXPECT_TRUE(IsIn<RoomState::RoomReadyToPurchaseState>(second));
    EXPECT_TRUE(IsIn<RoomState::RoomHiddenState>(third)) << "room 2 is not bought yet";
}

TEST_F(RoomStatesTest, ARoomPricedZeroIsBoughtTheMomentItIsOffered) {
    StartLevel();
    AddArea(1, true);
    AddArea(2, true);
    // With room 2 already bought, room 3 is next in turn and is offered while it is being built.
    SaveRoomBought(2);
    int progress = 0;
    manager->ADD_GAME_PROGRESS.Add({this, [&](Engine::Vector3, int stars, int) { progress += stars; }});
    Build(1);
    Build(2);
    RoomController& third = Build(3);
    EXPECT_TRUE(IsIn<RoomState::RoomAvailableState>(third));
    // The purchase is saved during construction: no frame has run and nobody has paid.
    EXPECT_EQ(SavedInt("isPurchasedWord" + RoomId(3)), 1);
    EXPECT_EQ(progress, 1);
}

TEST_F(RoomStatesTest, APurchaseIsPaidInChunksAndTheRestSurvivesARestart) {
    StartLevel();
    AddArea(1, true);
    SetPurse(100);
    // Room 1 is free and buys itself here, which brings room 2 into its turn.
    Build(1);
    RoomController* second = &Build(2);
    ASSERT_TRUE(IsIn<RoomState::RoomReadyToPurchaseState>(*second));
    int progress = 0;
    manager->ADD_GAME_PROGRESS.Add({this, [&](Engine::Vector3, int stars, int) { progress += stars; }});
    TestPadWorker worker(*manager, *timer);
    worker.Pay(*second->ItemBuyUpdate());
    // Stops at the first chunk, so that the exact step can be read.
    ASSERT_TRUE(RunUntil(30, [&] { return second->Model->PricePurchase < 40; }));
    EXPECT_EQ(second->Model->PricePurchase, 35) << "40 of 100 in eighths: 5";
    RunFrames(5);
    // Each chunk is an eighth of what is left, in whole numbers, so the steps shrink with the
    // price.
    EXPECT_EQ(second->Model->PricePurchase, 31) << "then 35 / 8 = 4";
    worker.Leave();
    const int residue = SavedInt("UnlockResidue1" + RoomId(2));
    EXPECT_EQ(residue, 31);

    // The level is built again on the same data: the price starts from the residue.
    rooms.clear();
    // The manager's list borrows the rooms, so its pointers have to go together with them.
    manager->Rooms.clear();
    Build(1);
    // The first room object is destroyed by now, so the pointer is aimed at the new one.
    second = &Build(2);
    EXPECT_EQ(second->Model->PricePurchase, 31);
    worker.Pay(*second->ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(600, [&] { return IsIn<RoomState::RoomAvailableState>(*second); }));
    worker.Leave();
    EXPECT_TRUE(second->Model->IsPurchased);
    EXPECT_EQ(SavedInt("isPurchasedWord" + RoomId(2)), 1);
    // SavedInt gives -1 for a key that does not exist.
    EXPECT_EQ(SavedInt("UnlockResidue1" + RoomId(2)), -1) << "residue deleted";
    EXPECT_EQ(progress, 1);
    // 9 were paid before the restart and 31 after it, so together exactly the price of 40.
    EXPECT_EQ(SavedInt("Cash1"), 100 - 40);
}

TEST_F(RoomStatesTest, ARoomSavedAsBoughtInAnUnboughtAreaWaitsAndIsNeverPaidTwice) {
    StartLevel();
    Level::AreaController& area = AddArea(1, false);
    SaveRoomBought(2);
    SetPurse(100);
    Build(1);
    RoomController& room = Build(2);
    ASSERT_TRUE(IsIn<RoomState::RoomHiddenState>(room));
    // The flag is set before the event, because the room checks its area while it handles the
    // event.
    area.Model->IsPurchased = true;
    manager->FireAreaPurchased(&area);
    EXPECT_TRUE(IsIn<RoomState::RoomAvailableState>(room));
    EXPECT_EQ(manager->Model->Cash(), 100) << "no payment";
}

TEST_F(RoomStatesTest, AStayPaysTheTipSavesItAndLeavesTheRoomToBeCleaned) {
    StartLevel();
    AddArea(1, true);
    RoomController& room = Build(1);
    ASSERT_TRUE(IsIn<RoomState::RoomAvailableState>(room));
    EXPECT_TRUE(room.IsAvailable);
    std::vector<std::string> tips;
    // The handler writes to a local vector, so it is removed below before that vector goes out of
    // scope.
    Events::EventManager::Instance().onEvent(
        Config::ConstConfig::Event_RoomPayTip, this,
        [&](const std::any& payload) { tips.push_back(std::any_cast<std::string>(payload)); });

    // The stay is started directly, without a guest or a check-in.
    room.SwitchToState(std::make_unique<RoomState::RoomOccupiedState>());
    // A stay lasts 8 seconds, 480 frames. Two frames short of that the room must still be
    // occupied, and the next five have to end the stay.
    RunFrames(60 * 8 - 2);
    EXPECT_TRUE(IsIn<RoomState::RoomOccupiedState>(room));
    ASSERT_TRUE(RunUntil(5, [&] { return IsIn<RoomState::RoomUsedState>(room); }));
    Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_RoomPayTip, this);
    EXPECT_EQ(tips, std::vector<std::string>{RoomId(1)});
    EXPECT_EQ(room.Model->Cash, 2);
    EXPECT_EQ(SavedInt("Cash" + RoomId(1)), 2) << "the tip is saved when paid";
    EXPECT_EQ(SavedInt("isUsedWord" + RoomId(1)), 1);
    EXPECT_FALSE(room.IsNoClean);
    // Every item of the room is offered for cleaning with the full time a player needs for it.
    for (Level::ItemRoomController* item : room.Items()) {
        EXPECT_TRUE(manager->ContainsItem(item));
        EXPECT_FLOAT_EQ(item->Model().Duration, config.GetPlayerCleaningTime(0.0f));
    }
}

TEST_F(RoomStatesTest, CleaningTwoItemsLeavesTheRoomUsedTheThirdMakesItAvailable) {
    StartLevel();
    AddArea(1, true);
    // Both flags are needed: with the purchase flag alone the room would start as available.
    Engine::PlayerPrefs::SetInt(account + "_isPurchasedWord" + RoomId(1), 1);
    Engine::PlayerPrefs::SetInt(account + "_isUsedWord" + RoomId(1), 1);
    RoomController& room = Build(1);
    ASSERT_TRUE(IsIn<RoomState::RoomUsedState>(room));
    TestPadWorker worker(*manager, *timer);
    const float cleaning = config.GetPlayerCleaningTime(0.0f);
    for (int i = 0; i < 2; ++i) {
        worker.Clean(*room.Items()[static_cast<size_t>(i)], cleaning);
        // Waits for the worker to finish an item before the next one starts, so exactly two are
        // clean at the check below.
        ASSERT_TRUE(RunUntil(600, [&] { return !worker.IsBusy(); }));
    }
    EXPECT_TRUE(IsIn<RoomState::RoomUsedState>(room));
    worker.Clean(*room.Items()[2], cleaning);
    ASSERT_TRUE(RunUntil(600, [&] { return IsIn<RoomState::RoomAvailableState>(room); }));
    // The flag is written as 0 and not deleted, since a missing key would read as -1.
    EXPECT_EQ(SavedInt("isUsedWord" + RoomId(1)), 0);
    EXPECT_TRUE(room.IsAvailable);
    EXPECT_TRUE(room.IsNoClean);
}

// The upgrade order rule: behind the room numbered one less of the same area, or for the
// first room of the area, level with the area's last room while that one is bought.
struct OrderCase {
    const char* name;
    int firstLevel;
    int secondLevel;
    bool secondBought;
    bool firstOpen;
    // Checked when the second room is in a state that has the order rule, so it does not count in
    // the case where that room is not bought.
    bool secondOpen;
};

// At levels 0 and 0 the first room is level with the last and may go, while the second is not
// behind it and waits. At 1 and 0 it is the other way round.
TEST_F(RoomStatesTest, UpgradesFollowTheOrderRule) {
    const OrderCase cases[] = {
        {"both at 0: the first room goes first", 0, 0, true, true, false},
        {"first ahead: the second follows", 1, 0, true, false, true},
        {"second not bought: the first waits", 0, 0, false, false, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetInt(account + "_Hotel", 1);
        StartLevel();
        AddArea(1, true);
        SaveRoomBought(1);
        if (c.secondBought) SaveRoomBought(2);
        // The levels are saved before Build, since each room loads its own while it is
        // constructed.
        SaveLevel(1, 1, Config::EntityType::Room, 1, c.firstLevel);
        SaveLevel(1, 1, Config::EntityType::Room, 2, c.secondLevel);
        RoomController& first = Build(1);
        RoomController& second = Build(2);
        auto* firstState = dynamic_cast<RoomState::RoomUpdateState*>(first.CurrentState());
        ASSERT_NE(firstState, nullptr);
        EXPECT_EQ(firstState->IsOrderRuleMet(), c.firstOpen);
        // An unbought second room is still waiting for its purchase and has no upgrade rule to
        // ask, so the cast gives null.
        if (auto* secondState = dynamic_cast<RoomState::RoomUpdateState*>(second.CurrentState()))
            EXPECT_EQ(secondState->IsOrderRuleMet(), c.secondOpen);
        rooms.clear();
        areas.clear();
        // The next case builds rooms 1 and 2 again, and old pointers left in this list would take
        // part in its order rule.
        manager->Rooms.clear();
    }
}

TEST_F(RoomStatesTest, APaidUpgradeSavesTheLevelAtOnceAndKeepsTheFirstPrice) {
    StartLevel();
    AddArea(1, true);
    SaveRoomBought(1);
    SaveBuildStars(9);
    SetPurse(1000);
    RoomController& room = Build(1);
    // The pointer is read again after the payment, so the test relies on the room keeping this
    // same state object through the upgrade.
    auto* state = dynamic_cast<RoomState::RoomUpdateState*>(room.CurrentState());
    ASSERT_NE(state, nullptr);
    // The upgrade is offered in answer to this event, so it is fired even though 9 stars are
    // already saved.
    manager->FireProgressChanged(9);
    EXPECT_TRUE(manager->ContainsItem(room.ItemBuyUpdate())) << "offered at the first change of the stars";
    // The hint's key ends with the room's current level, so each level has a hint of its own.
    EXPECT_EQ(SavedInt("Key_RoomAlreadyHint_" + RoomId(1) + "_0"), 1) << "the hint is shown once";
    TestPadWorker worker(*manager, *timer);
    worker.Pay(*room.ItemBuyUpdate());
    ASSERT_TRUE(RunUntil(600, [&] { return room.Model->Lvl == 1; }));
    worker.Leave();
    EXPECT_EQ(SavedInt("Key_Entitylvl" + RoomId(1)), 1) << "saved at payment";
    EXPECT_EQ(SavedInt("UnlockResidue1" + RoomId(1) + "Update"), -1);
    EXPECT_EQ(state->Price, 60) << "the first upgrade's price stays the full price";
    // The model already carries the price of the next upgrade, 120, while the state still reports
    // the 60 of the first.
    EXPECT_EQ(room.Model->PriceUpdate, 120);
}

} // namespace
} // namespace Game::Testing
