// Play tests of the player's character at play start: built from the saved skin's template,
// placed per hotel, followed by the camera rig, standing in its idle state; rebuilt in place
// when a new skin is put on; gone with the level.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerIdleState.h"
#include "characters/player/PlayerView.h"
#include "characters/player/RideView.h"
#include "data/config/ConstConfig.h"
#include "data/config/RideType.h"
#include "data/model/GameModel.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/GameView.h"
#include "flow/states/GameLoadLevelState.h"
#include "flow/states/GamePlayState.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::LoadResourceController;
using Game::Config::ConstConfig;
using Game::States::GamePlayState;

// A hotel launch with shortcuts to the play state, camera rig and character. They look everything
// up anew on each call, so they stay right after a reload or a change of skin.
class Launch : public TestSupport::HotelLaunch {
public:
    using HotelLaunch::HotelLaunch;

    // Null until the start object and its state manager exist, and also while a state other than
    // play is current.
    GamePlayState* Play() const {
        Game::GameStartBehaviour* start = Start();
        return start && start->StateManager() ? dynamic_cast<GamePlayState*>(start->StateManager()->Current())
                                              : nullptr;
    }
    ::CameraController* Rig() const {
        const Game::UI::GameView* view = LoadResourceController::GetInstance().mGameView;
        return view ? view->CameraController.Get() : nullptr;
    }
    // The pointer holds only until the skin changes or play is left, as both destroy the figure;
    // ask again afterwards.
    Game::Level::PlayerView* Figure() const {
        Game::Level::PlayerController* player = Manager().Player;
        return player ? player->GetPlayerView() : nullptr;
    }
    // Ends play (its level goes at once) for a new load of the saved hotel.
    void LeavePlay() { Start()->StateManager()->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>()); }
    // Leaves play for a fresh load of the saved hotel, as the hotel switch does.
    void Reload(int hotel) {
        RunUntil([] { return false; }, 30); // the level's places have started
        // Set and saved before the switch, because the load state takes no hotel number and reads
        // the saved one.
        Manager().Model->SetHotel(hotel);
        Manager().Model->Save();
        Start()->StateManager()->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>());
        // A failed assert here returns from Reload only, not from the test that called it, so
        // callers still check the figure for null.
        ASSERT_TRUE(RunUntil([&] { return PlayingHotel(hotel); }, 60 * 10));
    }
};

class PlayerCreationPlayTest : public ::testing::Test {
protected:
    std::unique_ptr<Launch> Play() {
        auto launch = std::make_unique<Launch>(data.path());
        // EXPECT and not ASSERT, since a fatal assert cannot be used in a function that returns a
        // value; the launch is returned even when play was not reached.
        EXPECT_TRUE(launch->RunUntil([&] { return launch->PlayingHotel(1); }));
        return launch;
    }
    // Belongs to the fixture, so the folder outlives the launch that each test holds as a local.
    TestSupport::TempDataFolder data;
};

TEST_F(PlayerCreationPlayTest, PlayStartsWithTheSavedSkinIdleAtTheOriginFollowedByTheCamera) {
    auto launch = Play();
    ASSERT_NE(launch->Manager().Player, nullptr);
    EXPECT_EQ(launch->Manager().Player, launch->Play()->Player());
    Game::Level::PlayerView* figure = launch->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->gameObject().name, "Player1(Clone)");
    EXPECT_EQ(figure->gameObject().tag, "Player");
    EXPECT_EQ(figure->gameObject().layer, 10);
    EXPECT_TRUE(figure->broom && !figure->broom->activeSelf()) << "the broom shows only while cleaning";
    // The state is checked twice: by its type on the controller, and by the name that the view
    // reports.
    EXPECT_NE(dynamic_cast<Game::Level::Player::PlayerIdleState*>(launch->Manager().Player->CurrentState()),
              nullptr);
    EXPECT_EQ(figure->CurrentState(), "PlayerIdleState");
    const Engine::Vector3 at = figure->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    // Measures the distance from a half turn, so 179.995 and 180.005 degrees both pass.
    EXPECT_NEAR(std::fabs(figure->transform().rotation().eulerAngles().y - 180.0f), 0.0f, 0.01f);

    ::CameraController* rig = launch->Rig();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->PlayerTransform.Get(), &figure->transform());
    EXPECT_EQ(rig->Target().Get(), &figure->transform());
    EXPECT_TRUE(rig->enabled());
    ASSERT_TRUE(rig->Camera);
    EXPECT_TRUE(rig->Camera->enabled());
}

TEST_F(PlayerCreationPlayTest, ANewSkinRebuildsTheCharacterWhereTheOldOneStood) {
    auto launch = Play();
    Game::Level::PlayerView* old = launch->Figure();
    ASSERT_NE(old, nullptr);
    // The reference turns false once the object is destroyed, which the raw pointer cannot show;
    // old must not be used after the rebuild.
    const Engine::Ref<Engine::GameObject> oldObject(&old->gameObject());
    // Moves the figure off hotel 1's start point, which is the origin. The new one must then
    // appear at about x 1, z 0.5, which a character placed at the start point would fail.
    const Engine::Vector3 stood = old->transform().position() + Engine::Vector3{1.0f, 0.0f, 0.5f};
    old->transform().SetPosition(stood);

    int switched = 0;
    // The address of the counter is the key of this listener; the same address takes it off again
    // before the local goes out of scope.
    Events::EventManager::Instance().onEvent(ConstConfig::Event_AlreadySwitchPifu, &switched,
                                             [&](const std::any&) { ++switched; });
    launch->Manager().Model->SetPiFuId(3);
    // The rebuild happens inside this call: the idle state is checked with no frame run in
    // between, and the listener is already off by then, so the count of 1 also comes from here.
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_UsingPlayer, std::any(3));
    Events::EventManager::Instance().offEvent(ConstConfig::Event_AlreadySwitchPifu, &switched);
    // The new character starts idle (a pad under it may take it further on the next frame).
    EXPECT_NE(dynamic_cast<Game::Level::Player::PlayerIdleState*>(launch->Manager().Player->CurrentState()),
              nullptr);
    launch->RunUntil([] { return false; }, 2);

    EXPECT_FALSE(oldObject) << "the old figure is destroyed";
    Game::Level::PlayerView* figure = launch->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->gameObject().name, "Player3(Clone)");
    const Engine::Vector3 at = figure->transform().position();
    EXPECT_NEAR(at.x, stood.x, 1e-3f);
    EXPECT_NEAR(at.z, stood.z, 1e-3f);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(launch->Rig()->PlayerTransform.Get(), &figure->transform());
}

// Skins beyond the list take its last template, below 1 the first; hotels 2 and 3 start the
// character at their own entrance.
TEST_F(PlayerCreationPlayTest, TheSkinIndexIsClampedAndEachHotelHasItsStartPoint) {
    struct Case {
        int skin;
        int hotel;
        std::string name;
        Engine::Vector3 start;
    };
    // Skin numbers count from 1: 99 is past the list and gives Player8, 0 is below it and gives
    // Player1, and 2 is taken as it is. The last row also goes back from hotel 3 to hotel 1. Only
    // x and z of the start are compared, not the height.
    const Case cases[] = {
        {99, 2, "Player8(Clone)", {0.0f, 0.95f, 5.0f}},
        {0, 3, "Player1(Clone)", {0.0f, 8.3f, 12.5f}},
        {2, 1, "Player2(Clone)", {0.0f, 0.0f, 0.0f}},
    };
    auto launch = Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("skin " + std::to_string(c.skin) + " hotel " + std::to_string(c.hotel));
        const Engine::Ref<Engine::GameObject> before(&launch->Figure()->gameObject());
        // Has to come before Reload, as the character is built from the saved skin during that
        // load.
        launch->Manager().Model->SetPiFuId(c.skin);
        launch->Reload(c.hotel);
        EXPECT_FALSE(before) << "leaving play destroys the character";
        Game::Level::PlayerView* figure = launch->Figure();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->gameObject().name, c.name);
        const Engine::Vector3 at = figure->transform().position();
        EXPECT_NEAR(at.x, c.start.x, 1e-3f);
        EXPECT_NEAR(at.z, c.start.z, 1e-3f);
    }
}

TEST_F(PlayerCreationPlayTest, PayingAtABuyPadForgetsThePlacesRememberedForTheCompass) {
    auto launch = Play();
    ::CameraController* rig = launch->Rig();
    ASSERT_NE(rig, nullptr);
    auto place = Engine::GameObject::Create("Place");
    rig->SetTargetNoTween(Engine::Ref<Engine::Transform>(&place->transform()), true);
    // Makes sure there is something to forget; a queue that was empty from the start would pass
    // the last check without proving anything.
    ASSERT_FALSE(rig->UnlockQueue().empty());
    launch->Manager().FireFlyToRemoveCash(Engine::Vector3::zero());
    EXPECT_TRUE(rig->UnlockQueue().empty());
}

TEST_F(PlayerCreationPlayTest, TheRigGlidesAfterTheWalkingPlayerAndAFlightGivesItsActionOnArrival) {
    auto launch = Play();
    ::CameraController* rig = launch->Rig();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->FollowTra);
    Engine::Transform& figure = launch->Figure()->transform();
    // The rig follows a point 1 above the figure: for a figure at (3, 0, 2) it has to come within
    // the threshold of (3, 1, 2). Positions are read on each call, so the same lambda serves
    // before and after a move.
    const auto following = [&] {
        return (rig->FollowTra->position() - (figure.position() + Engine::Vector3{0.0f, 1.0f, 0.0f}))
                   .magnitude() < CameraController::threshold;
    };
    ASSERT_TRUE(launch->RunUntil(following, 120));
    // A jump of about 3.6 units. The rig moves only as frames run, so right after it the rig must
    // be out of reach and then catch up within 120 frames.
    figure.SetPosition(figure.position() + Engine::Vector3{3.0f, 0.0f, 2.0f});
    EXPECT_FALSE(following());
    ASSERT_TRUE(launch->RunUntil(following, 120));

    auto place = Engine::GameObject::Create("Cleaner");
    place->transform().SetPosition({8.0f, 0.0f, 4.0f});
    int arrived = 0;
    LoadResourceController::GetInstance().Hooks.FlyCameraTo(
        Engine::Ref<Engine::Transform>(&place->transform()), [&] { ++arrived; });
    // No frame has run since the call, so an action given already would mean the flight was
    // skipped.
    EXPECT_EQ(arrived, 0);
    ASSERT_TRUE(launch->RunUntil([&] { return arrived > 0; }, 300));
    // Checked in the frame the action came, before the rig has time to leave: the place at (8, 0,
    // 4) gives the aim (8, 1, 4).
    EXPECT_LT((rig->FollowTra->position() - Engine::Vector3{8.0f, 1.0f, 4.0f}).magnitude(),
              CameraController::threshold);
    // Nothing here sends the rig back; it returns to the player by itself, and the count shows the
    // action was not given a second time.
    ASSERT_TRUE(launch->RunUntil([&] { return rig->Target().Get() == &figure && following(); }, 600));
    EXPECT_EQ(arrived, 1);

    // While a guide step follows someone else the rig takes no flight: the action comes at once.
    rig->PlayerTransform = Engine::Ref<Engine::Transform>(&place->transform());
    LoadResourceController::GetInstance().Hooks.FlyCameraTo(
        Engine::Ref<Engine::Transform>(&place->transform()), [&] { ++arrived; });
    // Up from 1 with no frame run, so the action came within the call.
    EXPECT_EQ(arrived, 2);
}

TEST_F(PlayerCreationPlayTest, TheServicesHubSeesThePlayerSteeringAndNothingOnceTheLevelIsGone) {
    auto launch = Play();
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // Tests that the hook is set, without calling it; the calls further down ask whether the stick
    // is touched.
    ASSERT_TRUE(hub.Hooks.IsJoystickTouched);
    launch->RunUntil([] { return false; }, 2); // the joystick is switched on a frame after play starts
    EXPECT_FALSE(hub.Hooks.IsJoystickTouched());
    auto script = Engine::ScriptedInput::Parse("0 stick 1 0\n");
    ASSERT_TRUE(script.ok()) << script.error;
    Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(script.events)));
    // The new source is seen only once a frame has run.
    launch->RunUntil([] { return false; }, 1);
    EXPECT_TRUE(hub.Hooks.IsJoystickTouched()) << "a held stick is a touch";
    // The input source is global, so the script is taken out here and does not reach later tests.
    Engine::Input::Reset();
    // LeavePlay runs no frame, unlike Reload, so the next check sees what the switch itself has
    // cleared, before a new level could set the hook again.
    launch->LeavePlay();
    EXPECT_FALSE(hub.Hooks.IsJoystickTouched) << "the hook goes with the level";
}

TEST_F(PlayerCreationPlayTest, EveryRideMountsItsOwnTemplateUnderThePlayer) {
    auto launch = Play();
    LoadResourceController& hub = LoadResourceController::GetInstance();
    // Goes through the enum's own member list, so a ride added there is covered without a change
    // here.
    for (const auto& member : Game::Config::kRideTypeMembers) {
        if (member.value == Game::Config::RideType::None) continue;
        SCOPED_TRACE(std::string(member.name));
        // Each pass puts a ride on over the last one with no dismount between, so the type check
        // also shows that the former mount was replaced.
        hub.UseNewRide(member.value, true);
        const Engine::Ref<Game::Level::RideView> mount = launch->Manager().Player->Ride_View();
        ASSERT_TRUE(mount);
        EXPECT_EQ(mount->rideType, member.value);
        // As a child of the figure, the mount moves along with it.
        EXPECT_EQ(mount->transform().parent(), &launch->Figure()->transform());
        EXPECT_TRUE(hub.Hooks.PlayerShowsRide());
    }
}

} // namespace
