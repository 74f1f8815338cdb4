// A checked-in guest's road through its room on a level built in code: the walk to the point
// for the room's level, the wait at the door with a special need, the stay in the bed, and
// the choice of where to go next.
#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitInRoomState.h"
#include "characters/guests/UnitWaitingState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/guests/UnitWalkToRoomState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "framework/ui/BaseHud.h"
#include "places/common/ItemReusablePointsView.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"
#include "services/LoadResourceController.h"
#include "tests/support/HotelOneRooms.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using Config::InventoryType;
using Level::RoomController;
using Level::UnitController;
using Level::UnitView;
namespace Unit = Level::Unit;

// The first window view, where the tip's cash flies from.
class TopHud : public UI::Hud::BaseHud {
public:
    void OnEnable() override {}
    void OnDisable() override {}
};

// One room and one guest that already counts as checked in, without a reception or other guests,
// so a test can put the guest into any state and watch what follows. The event lists record what
// the guest tells the rest of the game.
class UnitRoomStatesTest : public HotelOneRooms {
protected:
    void SetUp() override {
        HotelOneRooms::SetUp();
        // The need flags are static and outlive a test, so they are reset both before and after
        // each one.
        LoadResourceController::ResetForTests();
        // The saved hotel number and the room table are in place before the level starts and the
        // room is built.
        Engine::PlayerPrefs::SetInt(account + "_Hotel", 1);
        LoadRoomTables({{1, 1, 0}});
        StartLevel();
        AddArea(1, true);
        room = std::make_unique<RoomController>(MakeRoomView(1), *context);
        manager->Rooms.push_back(room.get());
        roomView = room->View;
        roomView->transform().SetPosition({10.0f, 0.0f, 0.0f});
        // The door lies four units in front of the guest's start, so each walk takes some frames
        // and arrival is really tested.
        roomView->CustomerPosition = Point("Door", {10.0f, 0.0f, -2.0f});
        gameView->Huds.push_back(Engine::GameObject::Create("Top")->AddComponent<TopHud>());

        auto figure = Engine::GameObject::Create("Guest");
        figure->transform().SetPosition({10.0f, 0.0f, -6.0f});
        auto model = Engine::GameObject::Create("Model");
        model->transform().SetParent(&figure->transform(), false);
        auto need = Engine::GameObject::Create("Need");
        need->transform().SetParent(&figure->transform(), false);
        // The marker starts switched off, so Marked turns true only when something shows it.
        need->SetActive(false);
        auto icon = Engine::GameObject::Create("icon");
        icon->transform().SetParent(&need->transform(), false);
        image = icon->AddComponent<Engine::Image>();
        view = figure->AddComponent<UnitView>();
        // The model is a child of the guest's root. In bed the model is moved to the pose while
        // the root keeps its place, which is why the tests compare the two.
        view->LocalTransform = Engine::Ref<Engine::Transform>(&model->transform());
        guest = std::make_unique<UnitController>(view, 0, *context, true);
        // This entry stands for the check-in: it ties the guest to its room until the stay ends
        // and removes it.
        manager->CustomerRoomMap[guest.get()] = room.get();

        Events::EventManager::Instance().onEvent(ConstConfig::Event_OpenCashTwen, this,
                                                 [this](const std::any&) { ++flyIns; });
        // MeetNeed sends this same event, so None lands in the list as well; tests that compare
        // the list do so before calling it. The pointer form of any_cast gives null for another
        // payload type, which is skipped.
        Events::EventManager::Instance().onEvent("SpecialNeedState", this, [this](const std::any& good) {
            if (const auto* type = std::any_cast<InventoryType>(&good)) announced.push_back(*type);
        });
        manager->CUSTOMERNEED += {this, [this](bool open, InventoryType good) {
                                      needEvents.push_back({open, good});
                                  }};
    }
    void TearDown() override {
        // The listeners capture this, so they go first. The guest is freed before the room it was
        // tied to.
        Events::EventManager::Instance().offEvent(ConstConfig::Event_OpenCashTwen, this);
        Events::EventManager::Instance().offEvent("SpecialNeedState", this);
        guest.reset();
        room.reset();
        LoadResourceController::ResetForTests();
        HotelOneRooms::TearDown();
    }

    Engine::Ref<Engine::Transform> Point(const std::string& name, Engine::Vector3 at) {
        auto point = Engine::GameObject::Create(name);
        point->transform().SetPosition(at);
        return Engine::Ref<Engine::Transform>(&point->transform());
    }
    // Gives the guest a good, as a need decided on its way does.
    void GiveNeed(InventoryType good) {
        // False means that a need is open; it turns true again when the need is met or the guest
        // is disposed.
        LoadResourceController::IsNeedComplete = false;
        guest->SetInventoryType(good);
    }
    // Null both when the guest is in another state and when it has no state at all, as after
    // Dispose.
    template <class State> State* StateIs() const { return dynamic_cast<State*>(guest->CurrentState()); }
    int Purse() const { return manager->Model->Cash(); }
    // The default of -1 keeps a purse that was never saved apart from a saved purse of 0.
    int SavedPurse() const { return Engine::PlayerPrefs::GetInt(account + "_Cash1", -1); }
    bool Marked() const { return view->Need() && view->Need()->gameObject().activeSelf(); }
    // The order matters: the first event says who brought the good, and the second, None, settles
    // the need and pays. By then the guest must know whether the coins fly in.
    void MeetNeed(bool byPlayer) {
        Events::EventManager::Instance().dispacthEvent("Event_OwnerOverSpecialNeedState", std::any(byPlayer));
        Events::EventManager::Instance().dispacthEvent("SpecialNeedState", std::any(InventoryType::None));
    }
    // Waits at the door with the need shown.
    void ArriveWithNeed(InventoryType good) {
        // The good is given before the walk begins, because the walk picks its target on entry and
        // sends a guest with a need to the door. A failed assert returns from this helper only.
        GiveNeed(good);
        guest->SwitchToState(std::make_unique<Unit::UnitWalkToRoomState>());
        ASSERT_TRUE(RunUntil(600, [&] { return StateIs<Unit::UnitWaitingState>() != nullptr; }));
    }
    // A bed whose sleep point has three sides of three level poses; pose (side, level) stands
    // at (side, 1, level) with scale 0.5.
    void AddBed() {
        auto bed = Engine::GameObject::Create("Bed_1");
        bed->transform().SetParent(&roomView->transform(), false);
        auto points = bed->AddComponent<Level::ItemReusablePointsView>();
        auto sleep = Engine::GameObject::Create("SleepPoint");
        sleep->transform().SetParent(&bed->transform(), false);
        // The sides are children of the sleep point and the levels children of a side, in index
        // order, so a pose is found by side first and level second.
        for (int side = 0; side < 3; ++side) {
            auto sideRoot = Engine::GameObject::Create("Side" + std::to_string(side));
            sideRoot->transform().SetParent(&sleep->transform(), false);
            for (int level = 0; level < 3; ++level) {
                auto pose = Engine::GameObject::Create("Lv" + std::to_string(level));
                pose->transform().SetParent(&sideRoot->transform(), false);
                // Set as a world position after parenting, so the room's offset of 10 in x does
                // not enter and tests can compare with plain (side, 1, level).
                pose->transform().SetPosition({static_cast<float>(side), 1.0f, static_cast<float>(level)});
                pose->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
                pose->transform().SetRotation(Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
            }
        }
        points->_sleepPoint = Engine::Ref<Engine::Transform>(&sleep->transform());
        // Put at the front, ahead of any items the room view already has.
        roomView->Items.insert(roomView->Items.begin(), points);
    }

    std::unique_ptr<RoomController> room;
    Engine::Ref<Level::RoomView> roomView;
    Engine::Ref<UnitView> view;
    Engine::Ref<Engine::Image> image;
    std::unique_ptr<UnitController> guest;
    int flyIns = 0;
    std::vector<InventoryType> announced;
    std::vector<std::pair<bool, InventoryType>> needEvents;
};

struct TargetCase {
    const char* name;
    int points;  // customer points of the room, one per level
    int emptyAt; // an unset entry, or -1
    int level;
    bool need;
    int expected; // the customer point index, or -1 for the door point
};

TEST_F(UnitRoomStatesTest, TheWalkGoesToThePointForTheRoomsLevelElseToTheDoor) {
    // The level is the index into the points: level 3 takes entry 3 and so needs four points, and
    // with two points the door is used. In the third case entry 1 is the unset one and level 1
    // asks for it. A need outranks a fitting point.
    const TargetCase cases[] = {
        {"level 3 of four points", 4, -1, 3, false, 3},
        {"fewer points than the level", 2, -1, 3, false, -1},
        {"the level's entry unset", 4, 1, 1, false, -1},
        {"a guest with a need", 4, -1, 3, true, -1},
    };
    // The same guest and room run through all cases, so points, level, good and need flag are set
    // anew each time and no case leans on the one before.
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        roomView->CustomerArray.clear();
        // Each point has its own x, from 12 upwards, so an equal position means that the right
        // entry was chosen.
        for (int i = 0; i < c.points; ++i)
            roomView->CustomerArray.push_back(
                i == c.emptyAt ? nullptr : Point("Point" + std::to_string(i), {12.0f + i, 0.0f, 1.0f}));
        room->Model->Lvl = c.level;
        guest->SetInventoryType(InventoryType::None);
        LoadResourceController::IsNeedComplete = true;
        if (c.need) GiveNeed(InventoryType::Fan);
        // The target is chosen on entering the state, so no frame has to run before it is read.
        guest->SwitchToState(std::make_unique<Unit::UnitWalkToRoomState>());
        auto* walk = StateIs<Unit::UnitWalkToRoomState>();
        ASSERT_NE(walk, nullptr);
        const Engine::Vector3 expected =
            c.expected < 0 ? roomView->CustomerPosition->position()
                           : roomView->CustomerArray[static_cast<std::size_t>(c.expected)]->position();
        EXPECT_EQ(walk->Destination(), expected);
        EXPECT_EQ(walk->hasNeed, c.need);
        EXPECT_FALSE(LoadResourceController::IsSpecialNeed) << "the decision flag is set back at once";
    }
}

TEST_F(UnitRoomStatesTest, AGuestWithoutANeedGoesInOnTheFirstTickAndTheRoomIsOccupied) {
    guest->SwitchToState(std::make_unique<Unit::UnitWalkToRoomState>());
    ASSERT_TRUE(RunUntil(600, [&] { return StateIs<Unit::UnitWaitingState>() != nullptr; }));
    EXPECT_FALSE(Marked());
    // RunUntil stops as soon as the guest waits, so this is the first tick of the wait. Without a
    // need that tick is enough to put it to bed and make the room occupied.
    RunFrames(1);
    EXPECT_NE(StateIs<Unit::UnitInRoomState>(), nullptr);
    EXPECT_NE(dynamic_cast<Level::Room::RoomState::RoomOccupiedState*>(room->CurrentState()), nullptr);
    EXPECT_TRUE(announced.empty());
}

TEST_F(UnitRoomStatesTest, ANeedIsShownAtTheDoorAndThePlayerMeetingItPaysTheTipOnceWithTheFlyIn) {
    const int purse = Purse();
    ArriveWithNeed(InventoryType::Fan);
    EXPECT_TRUE(Marked());
    // The good's number picks the sprite name, so the icon must match the kind that was asked for.
    EXPECT_EQ(image->sprite,
              "UITexture/" + std::string(ConstConfig::SpriteName[static_cast<int>(InventoryType::Fan)]));
    EXPECT_EQ(needEvents, (std::vector<std::pair<bool, InventoryType>>{{true, InventoryType::Fan}}));
    EXPECT_EQ(announced, std::vector<InventoryType>{InventoryType::Fan});
    // Listed exactly once; a second entry would leave one behind when the need is closed.
    EXPECT_EQ(std::count(manager->SpecialCustomers.begin(), manager->SpecialCustomers.end(), guest.get()), 1);
    EXPECT_NEAR(view->transform().eulerAngles().y, 180.0f, 0.01f);
    // Thirty ticks, where a guest without a need goes in on the first.
    RunFrames(30);
    EXPECT_NE(StateIs<Unit::UnitWaitingState>(), nullptr) << "a guest with a need waits at the door";

    // The guest hears its own event too, so it must tell None, which settles the need, from the
    // name of a good, which does not.
    Events::EventManager::Instance().dispacthEvent("SpecialNeedState", std::any(InventoryType::Booze));
    EXPECT_EQ(Purse(), purse) << "another good announced settles nothing";

    MeetNeed(true);
    EXPECT_EQ(Purse(), purse + config.SpecialTip);
    EXPECT_EQ(SavedPurse(), Purse()) << "saved at once";
    EXPECT_EQ(flyIns, 1);
    EXPECT_TRUE(LoadResourceController::IsNeedComplete);
    EXPECT_EQ(guest->Inventory, InventoryType::None);
    // With the need gone the guest takes the walk state again, and this time nothing holds it at
    // the end, so it reaches the bed. The purse is checked once more there, since it passes
    // through the waiting state a second time.
    EXPECT_NE(StateIs<Unit::UnitWalkToRoomState>(), nullptr) << "it walks on to its point and goes in";
    ASSERT_TRUE(RunUntil(600, [&] { return StateIs<Unit::UnitInRoomState>() != nullptr; }));
    EXPECT_EQ(Purse(), purse + config.SpecialTip) << "paid once";
}

TEST_F(UnitRoomStatesTest, TheCourierMeetingANeedPaysTheTipWithoutTheFlyIn) {
    const int purse = Purse();
    ArriveWithNeed(InventoryType::Booze);
    // Same need and same tip as from the player; the first event's false is all that keeps the
    // coins from flying.
    MeetNeed(false);
    EXPECT_EQ(Purse(), purse + config.SpecialTip);
    EXPECT_EQ(flyIns, 0);
}

TEST_F(UnitRoomStatesTest, NoneReachingAWaitingGuestWithoutANeedPaysNothing) {
    const int purse = Purse();
    guest->SwitchToState(std::make_unique<Unit::UnitWalkToRoomState>());
    ASSERT_TRUE(RunUntil(600, [&] { return StateIs<Unit::UnitWaitingState>() != nullptr; }));
    // No frame runs after the arrival, so the guest is still waiting when None reaches it. Having
    // no need, it must not take None for a need that was met.
    MeetNeed(true);
    EXPECT_EQ(Purse(), purse);
    EXPECT_EQ(flyIns, 0);
}

TEST_F(UnitRoomStatesTest, ALevelTornDownWithANeedOpenPaysTheTipOnceAndSwitchesNothing) {
    const int purse = Purse();
    ArriveWithNeed(InventoryType::Fan);
    // Set by hand so that the check below shows Dispose clearing it. The list is emptied for the
    // same purpose: the opening event is dropped and the closing one must stand alone.
    roomView->IsHasNeed = true;
    needEvents.clear();
    // Closing an open need pays and saves the tip here too, but without the fly-in and without the
    // walk that normally follows, since the guest is going away.
    guest->Dispose();
    EXPECT_EQ(Purse(), purse + config.SpecialTip);
    EXPECT_EQ(SavedPurse(), Purse());
    EXPECT_EQ(guest->CurrentState(), nullptr) << "nothing switched in";
    EXPECT_EQ(flyIns, 0);
    EXPECT_EQ(guest->Inventory, InventoryType::None);
    EXPECT_TRUE(LoadResourceController::IsNeedComplete);
    EXPECT_FALSE(LoadResourceController::IsSpecialNeed);
    EXPECT_FALSE(Marked());
    EXPECT_TRUE(manager->SpecialCustomers.empty());
    EXPECT_FALSE(roomView->IsHasNeed);
    EXPECT_EQ(needEvents, (std::vector<std::pair<bool, InventoryType>>{{false, InventoryType::Fan}}));
    // The first call left no need open, so a second one finds nothing to pay. TearDown may
    // therefore destroy the guest afterwards without changing the purse.
    guest->Dispose();
    EXPECT_EQ(Purse(), purse + config.SpecialTip);
}

TEST_F(UnitRoomStatesTest, AGuestSleepsInTheBedPoseForTheStayThenADrawOfZeroSendsItOut) {
    AddBed();
    // Sign 2 gives side 1 and the room's level is 1, so the pose expected below stands at (1, 1,
    // 1).
    roomView->CameraAngleSign = 2; // pose side 1
    room->Model->Lvl = 1;
    guest->SwitchToState(std::make_unique<Unit::UnitWalkToRoomState>());
    ASSERT_TRUE(RunUntil(600, [&] { return StateIs<Unit::UnitInRoomState>() != nullptr; }));
    // The root's place is noted during the sleep; the model has to return to it when the stay
    // ends.
    const Engine::Vector3 root = view->transform().position();
    const float asleep = Seconds();
    EXPECT_LT((view->LocalTransform->position() - Engine::Vector3{1.0f, 1.0f, 1.0f}).magnitude(), 1e-4f);
    EXPECT_EQ(view->LocalTransform->localScale(), (Engine::Vector3{0.5f, 0.5f, 0.5f}));
    ASSERT_TRUE(RunUntil(60 * 20, [&] { return StateIs<Unit::UnitInRoomState>() == nullptr; }));
    // The stay starts and ends on whole frames, so one and a half frames of difference are
    // allowed.
    EXPECT_NEAR(Seconds() - asleep, room->Model->StayDuration, 1.5f / 60.0f);
    EXPECT_EQ(view->LocalTransform->position(), root);
    EXPECT_EQ(view->LocalTransform->localScale(), Engine::Vector3::one());
    // Leaving the bed also gives up the room: the entry made in SetUp is gone.
    EXPECT_EQ(manager->CustomerRoomMap.count(guest.get()), 0u);
    EXPECT_NE(StateIs<Unit::UnitWalkToRemoveState>(), nullptr) << "the scripted draw 0 leaves";
}

TEST_F(UnitRoomStatesTest, AStayEndedEarlyPutsTheModelBackAtTheRoot) {
    AddBed();
    guest->SwitchToState(std::make_unique<Unit::UnitWalkToRoomState>());
    ASSERT_TRUE(RunUntil(600, [&] { return StateIs<Unit::UnitWaitingState>() != nullptr; }));
    // Noted while the guest still waits, because the next tick lays it down and turns the root.
    const Engine::Quaternion upright = view->transform().rotation();
    RunFrames(1);
    ASSERT_NE(StateIs<Unit::UnitInRoomState>(), nullptr);
    const Engine::Vector3 root = view->transform().position();
    // The model sits at side 2, level 0 of the bed, since neither the sign nor the level was set
    // in this test.
    EXPECT_LT((view->LocalTransform->position() - Engine::Vector3{2.0f, 1.0f, 0.0f}).magnitude(), 1e-4f)
        << "sign 0: side 2";
    // The pose is turned by -90 degrees about x, which reads back as 270. It is the root that
    // takes this turn, while the position goes to the model.
    EXPECT_NEAR(view->transform().rotation().eulerAngles().x, 270.0f, 0.01f) << "lying as the pose";
    // The stay is cut off by a plain switch long before its time is up, so the model, its scale
    // and the rotation must be put back on leaving the state and not when the timer runs out.
    guest->SwitchToState(std::make_unique<Unit::UnitWalkToRemoveState>(root));
    EXPECT_EQ(view->LocalTransform->position(), root);
    EXPECT_NEAR(Engine::Quaternion::Angle(view->transform().rotation(), upright), 0.0f, 0.01f)
        << "upright again, facing as it came";
    EXPECT_EQ(view->LocalTransform->localScale(), Engine::Vector3::one());
}

TEST_F(UnitRoomStatesTest, ARoomWithoutABedStillCountsTheStayWithOneWarning) {
    // No item is left that could hold a sleep point. Capturing starts before the walk so that the
    // warning on entering the bed state is caught.
    roomView->Items.clear();
    Engine::LogCapture log;
    guest->SwitchToState(std::make_unique<Unit::UnitWalkToRoomState>());
    ASSERT_TRUE(RunUntil(600, [&] { return StateIs<Unit::UnitInRoomState>() != nullptr; }));
    // Without a pose the model has nowhere to go, so it must stand at the same place before and
    // after the stay.
    const Engine::Vector3 model = view->LocalTransform->position();
    const float asleep = Seconds();
    ASSERT_TRUE(RunUntil(60 * 20, [&] { return StateIs<Unit::UnitInRoomState>() == nullptr; }));
    EXPECT_NEAR(Seconds() - asleep, room->Model->StayDuration, 1.5f / 60.0f);
    EXPECT_EQ(view->LocalTransform->position(), model);
    int warnings = 0;
    // Every message that mentions a bed is counted. One in total means that the lack is reported
    // once for the stay and not on each tick.
    for (const auto& entry : log.Entries())
        warnings += entry.message.find("bed") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace Game::Testing
