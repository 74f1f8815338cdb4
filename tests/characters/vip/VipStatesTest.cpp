// The VIP guest on the authored hotel 1, guide off: its show intervals, the walk home and the
// wait there, the room it takes when served, its coin drops between area doors and its arrival
// rules.
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "characters/camera/CameraController.h"
#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "characters/player/Joystick.h"
#include "characters/vip/VipController.h"
#include "characters/vip/VipHiddenState.h"
#include "characters/vip/VipIdleState.h"
#include "characters/vip/VipInRoomState.h"
#include "characters/vip/VipWalkToHomeState.h"
#include "characters/vip/VipWalkToRemoveState.h"
#include "characters/vip/VipWalkToRoomState.h"
#include "data/config/ButtonType.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/HudButtonMode.h"
#include "data/model/ActivityTimesConfig.h"
#include "data/model/GameModel.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/core/EventManager.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "places/room/RoomOccupiedState.h"
#include "tests/places/support/HotelPlacesFixture.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;
using Level::VipController;
namespace Vip = Level::Vip;

// --- Show intervals ---------------------------------------------------------------------------

struct IntervalCase {
    const char* name;
    int hotel;
    int level;
    // Comma-separated seconds, from which the hotel's level picks one part; hotel3 holds the same
    // kind of list for hotel 3.
    const char* hotel2;
    const char* hotel3;
    // The expected interval; 0 stands for a list with too few parts.
    float seconds;
};

void PrintTo(const IntervalCase& c, std::ostream* out) {
    *out << c.name;
}

class VipShowIntervalTest : public testing::TestWithParam<IntervalCase> {};

// ShowInterval is static and works from the config alone, so no scene is needed. Hotel 1 reads
// neither list: its 420 s come from the config's default.
TEST_P(VipShowIntervalTest, FollowsTheHotelAndItsLevel) {
    const IntervalCase& c = GetParam();
    Config::GameConfig config;
    config.Hotel2VIPShowTime = c.hotel2;
    config.Hotel3VIPShowTime = c.hotel3;
    EXPECT_FLOAT_EQ(Vip::VipHiddenState::ShowInterval(config, c.hotel, c.level), c.seconds);
}

// Levels 3, 5 and 7 of hotel 2 pick the first, second and third part; levels 8 and 10 of hotel 3
// pick the third and fourth. A short list is refused as a whole: level 5 would find 40 as the
// second part of "10,40", yet the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Hotels, VipShowIntervalTest,
    testing::Values(IntervalCase{"Hotel1AnyLevel", 1, 9, "10,40,180", "10,40,180,420", 420.0f},
                    IntervalCase{"Hotel2Level3", 2, 3, "10,40,180", "10,40,180,420", 10.0f},
                    IntervalCase{"Hotel2Level5", 2, 5, "10,40,180", "10,40,180,420", 40.0f},
                    IntervalCase{"Hotel2Level7", 2, 7, "10,40,180", "10,40,180,420", 180.0f},
                    IntervalCase{"Hotel3Level8", 3, 8, "10,40,180", "10,40,180,420", 180.0f},
                    IntervalCase{"Hotel3Level10", 3, 10, "10,40,180", "10,40,180,420", 420.0f},
                    IntervalCase{"Hotel2TooFewParts", 2, 5, "10,40", "10,40,180,420", 0.0f},
                    IntervalCase{"Hotel3TooFewParts", 3, 2, "10,40,180", "10,40,180", 0.0f}),
    [](const testing::TestParamInfo<IntervalCase>& info) { return std::string(info.param.name); });

// --- The VIP in hotel 1 -----------------------------------------------------------------------

class VipStatesTest : public HotelPlacesFixture {
protected:
    void SetUp() override {
        HotelPlacesFixture::SetUp();
        // Two seconds in place of the long default interval. Config values have to be set before
        // Play starts the hotel, and tests that need others change them after this and before
        // Play.
        config.VIPShowTime = 2;
        // Keeps the last state announced for the HUD's VIP button and ignores other button types.
        // The cast throws if the event carries another payload type.
        Events::EventManager::Instance().onEvent(Config::ConstConfig::Event_BtnHudButton, this,
                                                 [this](const std::any& payload) {
                                                     const auto& mode = std::any_cast<const Config::HudButtonMode&>(payload);
                                                     if (mode.type == Config::ButtonType::Vip) vipButton = mode.active;
                                                 });
    }
    void TearDown() override {
        // The event manager is shared and outlives the fixture, so a listener left behind would
        // write into a destroyed object. The same owner pointer that registered it takes it off.
        Events::EventManager::Instance().offEvent(Config::ConstConfig::Event_BtnHudButton, this);
        HotelPlacesFixture::TearDown();
    }
    VipController& Vip() const { return *manager->Vip; }
    template <class S> S* In() const { return dynamic_cast<S*>(Vip().CurrentState()); }
    Engine::Ref<Level::VipUnitView> Figure() const { return Vip().View->UnitView; }
    Vector3 Exit() const { return levelView->UnitRemovePoint()->position(); }
    // The VIP waiting at home.
    void Home() {
        // The 40 s have to cover the show interval as well as the walk from the exit.
        ASSERT_TRUE(RunUntil(60 * 40, [&] { return In<Vip::VipIdleState>() != nullptr; }));
    }
    // Looks the room up by its number in the model, not by its place in the list, and throws for
    // an unknown number so that the test fails with a reason.
    Level::RoomController& Room(int number) const {
        for (Level::RoomController* room : manager->Rooms)
            if (room->Model->Number == number) return *room;
        throw std::runtime_error("no room " + std::to_string(number));
    }
    // The seconds of waiting left, kept as a whole number in the game model rather than in the
    // VIP's state.
    int Wait() const { return manager->Model->TimesModel().Ref_Time_Vip; }
    // Drops the heights, so that a point set above or below the floor does not count as distance.
    float Horizontal(Vector3 a, Vector3 b) const { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

    bool vipButton = false;
};

TEST_F(VipStatesTest, ItHidesAtTheExitUntilItsIntervalThenWalksHomeAndWaitsFacingTheHall) {
    Play();
    ASSERT_NE(manager->Vip, nullptr) << "the entity module builds the scene's VIP";
    const Vector3 home = Vip().InitialPosition;
    auto* hidden = In<Vip::VipHiddenState>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FLOAT_EQ(hidden->Interval(), 2.0f);
    EXPECT_FALSE(Figure()->gameObject().activeSelf());
    EXPECT_LT(Horizontal(Figure()->Position(), Exit()), 1e-3f);
    EXPECT_EQ(Vip().View->gameObject().name, "Hotel1_Prestige1_VIP_1");

    ASSERT_TRUE(RunUntil(60 * 3, [&] { return In<Vip::VipWalkToHomeState>() != nullptr; }));
    // The clock has to be past the two seconds of the interval, so the VIP did not set out early.
    EXPECT_GT(Seconds(), 2.0f);
    EXPECT_TRUE(Figure()->gameObject().activeSelf());
    Home();
    // Home counts as reached within one unit, not at the exact point, in line with the arrival
    // rule tested further down.
    EXPECT_LE(Horizontal(Figure()->Position(), home), 1.0f);
    EXPECT_TRUE(Vip().View->Marker->activeSelf());
    EXPECT_NEAR(Figure()->transform().eulerAngles().y, 180.0f, 0.1f);
    EXPECT_EQ(Wait(), config.VIPHideTime);
    EXPECT_TRUE(vipButton) << "the HUD's VIP button shows";
}

TEST_F(VipStatesTest, ItsWaitRunsDownEachSecondHeldByAnAdvertAndAtZeroItLeavesUnserved) {
    config.VIPHideTime = 3;
    Play();
    Home();
    Vip().IsPlayAd = true;
    // Read after the flag is set, so the two seconds run next must not take a single second off
    // it.
    const int held = Wait();
    RunFrames(60 * 2);
    EXPECT_EQ(Wait(), held) << "an advert for it holds its wait";
    Vip().IsPlayAd = false;
    // The wait is 3 s at most, so 5 s are enough once the advert flag no longer holds it.
    ASSERT_TRUE(RunUntil(60 * 5, [&] { return In<Vip::VipWalkToRemoveState>() != nullptr; }));
    EXPECT_TRUE(Vip().IsLeave);
    EXPECT_FALSE(Vip().IsWork);
    EXPECT_FALSE(vipButton);
    EXPECT_FALSE(Vip().View->Marker->activeSelf());
    ASSERT_TRUE(RunUntil(60 * 20, [&] { return In<Vip::VipHiddenState>() != nullptr; }));
    EXPECT_FALSE(Vip().IsLeave) << "hidden again, the next visit starts afresh";
}

TEST_F(VipStatesTest, ServedItTakesABoughtRoomSleepsThereAndLeavesWorking) {
    Play();
    Home();
    Level::RoomController& one = Room(1);
    ASSERT_TRUE(one.Model->IsPurchased);
    // With room 1 proven to be the only bought one, finding it chosen below shows that bought
    // rooms alone are considered.
    for (Level::RoomController* room : manager->Rooms)
        if (room != &one) ASSERT_FALSE(room->Model->IsPurchased) << "only room 1 is bought in a fresh hotel";
    ASSERT_TRUE(Vip().CanTakeRoom());
    ASSERT_TRUE(Vip().WalkToRoom());
    auto* walk = In<Vip::VipWalkToRoomState>();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->Room(), &one) << "never an unbought room";
    EXPECT_TRUE(Vip().IsWork);
    EXPECT_FALSE(one.IsAvailable) << "no desk hands it to a guest meanwhile";
    // The room is recorded under the VIP's address as soon as it is served, before it arrives; the
    // entry has to be gone when it leaves.
    EXPECT_EQ(manager->VipCustomerRoomMap.at(&Vip()), &one);

    ASSERT_TRUE(RunUntil(60 * 30, [&] { return In<Vip::VipInRoomState>() != nullptr; }));
    EXPECT_NE(dynamic_cast<Level::Room::RoomState::RoomOccupiedState*>(one.CurrentState()), nullptr);
    EXPECT_EQ(Figure()->currentAnimation(), Level::AnimationType::Sleep);
    // The agent is off while the VIP lies in bed, so navigation does not move the sleeping figure.
    EXPECT_FALSE(Figure()->agent()->enabled());
    EXPECT_LE(In<Vip::VipInRoomState>()->StayLeft(), one.Model->StayDuration);

    // The stay is cut to whole seconds and given two more: a stay of 10.5 s would allow 12 s, or
    // 720 frames.
    ASSERT_TRUE(RunUntil(60 * (static_cast<int>(one.Model->StayDuration) + 2),
                         [&] { return In<Vip::VipWalkToRemoveState>() != nullptr; }));
    EXPECT_EQ(manager->VipCustomerRoomMap.count(&Vip()), 0u);
    EXPECT_TRUE(Vip().IsWork) << "it drops coins on its way out";
    EXPECT_EQ(Vip().View->UnitView->LocalTransform->localScale(), Vector3::one());
}

TEST_F(VipStatesTest, WithNoBoughtRoomItCannotBeServedAndNothingChanges) {
    Play();
    Home();
    // Room 1 is the only bought room of a fresh hotel, so taking that away leaves no candidate.
    // The refused call must leave the state, IsWork and the room map as they were.
    Room(1).Model->IsPurchased = false;
    EXPECT_FALSE(Vip().CanTakeRoom());
    EXPECT_FALSE(Vip().WalkToRoom());
    EXPECT_NE(In<Vip::VipIdleState>(), nullptr);
    EXPECT_FALSE(Vip().IsWork);
    EXPECT_TRUE(manager->VipCustomerRoomMap.empty());
}

TEST_F(VipStatesTest, AGuestRecordedForItsRoomIsSentOutAndForgotten) {
    Play();
    Home();
    Level::RoomController& one = Room(1);
    Level::UnitController& guest = MakeGuest(one.View->CustomerPosition->position());
    // The guest is entered by hand as the room's occupant. WalkToRoom has to remove the entry and
    // send the guest out within the call itself, as no frame runs before the checks.
    manager->CustomerRoomMap[&guest] = &one;
    ASSERT_TRUE(Vip().WalkToRoom());
    EXPECT_EQ(manager->CustomerRoomMap.count(&guest), 0u) << "its stay is over";
    EXPECT_NE(dynamic_cast<Level::Unit::UnitWalkToRemoveState*>(guest.CurrentState()), nullptr);
}

TEST_F(VipStatesTest, ARoomWaitingForCleaningIsTakenOnlyWhenNoneIsClean) {
    Play();
    Home();
    Level::RoomController& one = Room(1);
    one.IsNoClean = false;
    one.IsAvailable = true;
    ASSERT_TRUE(Vip().WalkToRoom());
    EXPECT_EQ(In<Vip::VipWalkToRoomState>()->Room(), &one);
    EXPECT_FALSE(one.IsAvailable);
}

TEST_F(VipStatesTest, ServedItDropsItsFeeEveryDropIntervalOnlyWhileTheDoorFlagIsSet) {
    Play();
    Home();
    ASSERT_TRUE(Vip().WalkToRoom());
    Level::VipCustmerModel& model = *Vip().Model;
    // The flag is set by hand here and below, so the test does not depend on when the VIP passes a
    // door.
    manager->IsVIPFlyCash = false;
    const int start = model.Cash;
    RunFrames(60);
    EXPECT_EQ(model.Cash, start) << "no drops before the next door";
    manager->IsVIPFlyCash = true;
    // The wait reaches VIPDropvelocity, then the next tick drops: 0.2 s + one frame per coin.
    const float each = config.VIPDropvelocity + 1.0f / 60.0f;
    const float began = Seconds();
    // The first coin comes a full interval after the flag is set, so time spent with the flag off
    // does not count towards it.
    ASSERT_TRUE(RunUntil(120, [&] { return model.Cash > start; }));
    EXPECT_NEAR(Seconds() - began, each, 1.5f / 60.0f);
    EXPECT_EQ(model.Cash - start, model.Fee);
    const int afterFirst = model.Cash;
    // Three coins at 13 frames each are 39 frames. Adding 0.5 before the cut to int rounds to the
    // nearest frame, so a product just under 39 does not lose one.
    RunFrames(static_cast<int>(each * 60.0f * 3.0f + 0.5f));
    EXPECT_EQ(model.Cash - afterFirst, 3 * model.Fee);
    manager->IsVIPFlyCash = false;
    const int stopped = model.Cash;
    RunFrames(60);
    EXPECT_EQ(model.Cash, stopped) << "the next door stops them";
}

TEST_F(VipStatesTest, StuckWithinOneOfItsPointItArrivesAfterStandingStillOneSecond) {
    Play();
    Home();
    Vip().WalkToRemove();
    ASSERT_NE(In<Vip::VipWalkToRemoveState>(), nullptr);
    // Held in place 0.8 from its end point, as against an obstacle.
    Figure()->agent()->SetEnabled(false);
    Figure()->SetPosition(Exit() + Vector3{0.8f, 0.0f, 0.0f});
    // 50 frames are about 0.83 s, still short of the second. The 30 allowed next bring the total
    // to 80 frames, about 1.33 s, so the arrival has to fall between the two.
    RunFrames(50);
    EXPECT_NE(In<Vip::VipWalkToRemoveState>(), nullptr) << "still within the second";
    ASSERT_TRUE(RunUntil(30, [&] { return In<Vip::VipHiddenState>() != nullptr; }));

    Vip().WalkToRemove();
    Figure()->agent()->SetEnabled(false);
    Figure()->SetPosition(Exit() + Vector3{1.2f, 0.0f, 0.0f});
    // Two seconds at 1.2 from the point are twice the standing time, so here it is the distance
    // that prevents the arrival.
    RunFrames(120);
    EXPECT_NE(In<Vip::VipWalkToRemoveState>(), nullptr) << "farther than 1 it keeps walking";
}

TEST_F(VipStatesTest, TheGuideBringsItOnTheNextFrameWithTheCameraOnItThenBackOnThePlayer) {
    // Ten minutes, so that the VIP's coming can only be the work of the guide's event and not of
    // its timer.
    config.VIPShowTime = 600;
    LoadResourceController::IsGuidPattern = true;
    Play();
    LoadResourceController::IsGuidPattern = true; // the guide runs and step 23 is open
    MakePlayer({0.0f, 0.0f, 0.0f});
    // Enters the hidden state afresh with the guide flag set and the player in place.
    Vip().SwitchToState(std::make_unique<Vip::VipHiddenState>());
    RunFrames(30);
    ASSERT_NE(In<Vip::VipHiddenState>(), nullptr) << "before step 23 it never comes by itself";
    auto joystick = startScene->AddComponent<::Joystick>();
    // The event switches this joystick off, and it has to be on again once the camera is back on
    // the player.
    gameView->Joystick = joystick;
    Events::EventManager::Instance().dispacthEvent(Config::ConstConfig::Event_guidvip, std::string());
    EXPECT_FALSE(joystick->enabled());
    RunFrames(1);
    ASSERT_NE(In<Vip::VipWalkToHomeState>(), nullptr);
    EXPECT_EQ(gameView->CameraController->PlayerTransform.Get(), &Figure()->transform());
    Home();
    // Home() returns as soon as the VIP is idle. 20 frames later, at about 0.33 s, the camera is
    // still on it; the next 15 make 35 frames, about 0.58 s, which is past the half second.
    RunFrames(20);
    EXPECT_EQ(gameView->CameraController->PlayerTransform.Get(), &Figure()->transform()) << "0.5 s later";
    RunFrames(15);
    EXPECT_EQ(gameView->CameraController->PlayerTransform.Get(), &player->GetPlayerView()->transform());
    EXPECT_TRUE(joystick->enabled());
}

} // namespace
} // namespace Game::Testing
