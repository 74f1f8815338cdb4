// Play tests of a guest's stay on the authored hotel 1 with a receptionist at the desk: the
// walk to the room, the arrival, the stay in the bed, the special need at the door and the way
// out.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitInRoomState.h"
#include "characters/guests/UnitWaitingState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/guests/UnitWalkToRoomState.h"
#include "data/config/ConstConfig.h"
#include "data/config/EntityType.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/BaseHud.h"
#include "places/utility/UtilityController.h"
#include "places/reception/ReceptionModule.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"
#include "services/LoadResourceController.h"
#include "tests/support/HotelLevelFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using Config::InventoryType;
using Level::UnitController;
namespace Unit = Level::Unit;

class TopHud : public UI::Hud::BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

class GuestRoomPlayTest : public HotelLevelFixture {
protected:
    void SetUp() override {
        HotelLevelFixture::SetUp();
        SaveLevel(1, 1, Config::EntityType::Reception, 0, 1); // a receptionist serves the desk
    }
    void TearDown() override {
        Events::EventManager::Instance().offEvent(ConstConfig::Event_OpenCashTwen, this);
        HotelLevelFixture::TearDown();
    }

    // Plays hotel 1; with a bought storeroom and guide step 23 done, the first guest to check in
    // is given a special need.
    void PlayHotelOne(bool withNeed) {
        ASSERT_TRUE(Play(1, [&] {
            gameView->Huds.push_back(Engine::GameObject::Create("Top")->AddComponent<TopHud>());
            if (!withNeed) return;
            guideStepsDone.insert(23);
            storeroom.Model->IsPurchased = true;
            manager->Utility = &storeroom;
            manager->SetIsSpecialNeedMust(true);
        }));
        Events::EventManager::Instance().onEvent(ConstConfig::Event_OpenCashTwen, this,
                                                 [this](const std::any&) { ++flyIns; });
    }
    // The first guest that checks in.
    UnitController* CheckedIn() {
        if (!RunUntil(60 * 40, [&] { return !manager->CustomerRoomMap.empty(); })) return nullptr;
        return manager->CustomerRoomMap.begin()->first;
    }
    template <class State> static bool In(const UnitController& guest) {
        return dynamic_cast<State*>(guest.CurrentState()) != nullptr;
    }
    float Seconds() const { return timer->Time(); }
    int SavedPurse() const { return Engine::PlayerPrefs::GetInt(account + "_Cash1", -1); }

    Level::UtilityController storeroom;
    int flyIns = 0;
};

TEST_F(GuestRoomPlayTest, AGuestArrivesAfterStandingStillSleepsTheStayAndADrawOfZeroSendsItOut) {
    PlayHotelOne(false);
    UnitController* guest = CheckedIn();
    ASSERT_NE(guest, nullptr);
    Level::RoomController& room = *manager->CustomerRoomMap.at(guest);
    int removed = 0;
    guest->ON_REMOVE += {this, [&](UnitController*) { ++removed; }};

    // Arrival: the arrival test must hold 0.1 s in a row before the guest waits at its point.
    float arrivingSince = -1.0f;
    float heldFor = 0.0f;
    ASSERT_TRUE(RunUntil(60 * 30, [&] {
        if (In<Unit::UnitWaitingState>(*guest) || In<Unit::UnitInRoomState>(*guest)) {
            heldFor = Seconds() - arrivingSince;
            return true;
        }
        const bool arriving = In<Unit::UnitWalkToRoomState>(*guest) && guest->View->IsAIArrival();
        if (!arriving)
            arrivingSince = -1.0f;
        else if (arrivingSince < 0.0f)
            arrivingSince = Seconds();
        return false;
    }));
    EXPECT_GE(arrivingSince, 0.0f);
    // Seen after the frames: the first arriving frame already counts toward the 0.1 s.
    EXPECT_GE(heldFor + 1.0f / 60.0f, guest->View->requiredStableTime - 1e-4f);

    // The first tick at the room: in bed, the room occupied.
    ASSERT_TRUE(RunUntil(5, [&] { return In<Unit::UnitInRoomState>(*guest); }));
    EXPECT_NE(dynamic_cast<Level::Room::RoomState::RoomOccupiedState*>(room.CurrentState()), nullptr);
    const float asleep = Seconds();
    ASSERT_TRUE(RunUntil(60 * 30, [&] { return !In<Unit::UnitInRoomState>(*guest); }));
    EXPECT_NEAR(Seconds() - asleep, room.Model->StayDuration, 1.5f / 60.0f);
    EXPECT_EQ(manager->CustomerRoomMap.count(guest), 0u);
    EXPECT_TRUE(In<Unit::UnitWalkToRemoveState>(*guest)) << "the scripted random source draws 0: the exit";
    ASSERT_TRUE(RunUntil(60 * 40, [&] { return removed > 0; }));
    EXPECT_EQ(removed, 1);
}

struct NeedCase {
    const char* name;
    bool byPlayer;
    int flyIns;
};

TEST_F(GuestRoomPlayTest, ANeedMetAtTheDoorPaysTheTipOnceSavedWithTheFlyInOnlyFromThePlayer) {
    for (const NeedCase& c : {NeedCase{"the player", true, 1}, NeedCase{"the courier", false, 0}}) {
        SCOPED_TRACE(c.name);
        flyIns = 0;
        PlayHotelOne(true);
        UnitController* guest = CheckedIn();
        ASSERT_NE(guest, nullptr);
        ASSERT_TRUE(RunUntil(60 * 30, [&] { return In<Unit::UnitWaitingState>(*guest); }));
        EXPECT_NE(guest->Inventory, InventoryType::None);
        EXPECT_FALSE(LoadResourceController::IsNeedComplete) << "one need open";
        RunFrames(60);
        EXPECT_TRUE(In<Unit::UnitWaitingState>(*guest)) << "it waits at the door for the good";

        const int purse = manager->Model->Cash();
        Events::EventManager::Instance().dispacthEvent("Event_OwnerOverSpecialNeedState",
                                                       std::any(c.byPlayer));
        Events::EventManager::Instance().dispacthEvent("SpecialNeedState", std::any(InventoryType::None));
        EXPECT_EQ(manager->Model->Cash(), purse + 400);
        EXPECT_EQ(SavedPurse(), purse + 400);
        EXPECT_EQ(flyIns, c.flyIns);
        EXPECT_TRUE(LoadResourceController::IsNeedComplete);

        ASSERT_TRUE(RunUntil(60 * 30, [&] { return In<Unit::UnitInRoomState>(*guest); }));
        EXPECT_EQ(manager->Model->Cash(), purse + 400) << "paid once";
        Events::EventManager::Instance().offEvent(ConstConfig::Event_OpenCashTwen, this);
        ASSERT_TRUE(Leave());
        Engine::PlayerPrefs::SetInt(account + "_Cash1", purse); // the next case starts from the same purse
        guideStepsDone.clear();
    }
}

} // namespace
} // namespace Game::Testing
