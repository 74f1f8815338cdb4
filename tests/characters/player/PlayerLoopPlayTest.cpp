// Play tests of the player on the authored hotel 1, in the real game launched headless: the
// scripted stick steers the character through the scene and standing still is the action.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerCleaningState.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerIdleState.h"
#include "characters/player/PlayerReceptionState.h"
#include "characters/player/PlayerView.h"
#include "characters/player/PlayerWalkState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameView.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/states/GamePlayState.h"
#include "framework/sound/SoundLoaderManager.h"
#include "places/common/CashPileView.h"
#include "places/common/ItemRoomController.h"
#include "places/common/RoomModel.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"
#include "services/guide/AnimatedPathDrawer.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr float kWalkSpeed = 3.38f; // the player's walking speed on foot

// How long to hold the stick for a straight walk of that length after a turn (the turn takes
// one frame on the spot).
float Seconds(float distance) {
    return distance / kWalkSpeed + TestSupport::kFrameStep;
}

Vector3 Middle(const std::vector<Vector3>& points) {
    Vector3 low = points.front(), high = points.front();
    for (const Vector3& point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
    return (low + high) * 0.5f;
}

class PlayerLoopPlayTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Input::Reset();
        Engine::Haptics::Clear();
        Engine::AudioBackend::Clear();
    }

    // Launches a fresh game up to play in hotel 1, playing the script from the launch on (the
    // script's clock is the new world's).
    void Launch(const std::string& script = {}) {
        Level::Player::PlayerWalkState::ResetForTests(); // as in a new game process
        Engine::Random::InitState(1);                    // as the headless game seeds it
        LoadResourceController::ResetForTests();
        launch = std::make_unique<TestSupport::GameLaunch>(data.path(), Game::LaunchOptions{});
        ASSERT_TRUE(launch->loaded);
        if (!script.empty()) {
            Engine::ScriptedInputParse parse = Engine::ScriptedInput::LoadFile(script);
            ASSERT_TRUE(parse.ok()) << parse.error;
            Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(parse.events)));
        }
        ASSERT_TRUE(launch->RunUntil([&] { return launch->Playing(); }));
        auto* play = dynamic_cast<States::GamePlayState*>(launch->Start()->StateManager()->Current());
        ASSERT_NE(play, nullptr);
        level = play->Manager();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->Player, nullptr);
    }
    // Plays a scripted input from now on.
    static void Script(const std::string& text) {
        Engine::ScriptedInputParse script = Engine::ScriptedInput::Parse(text);
        ASSERT_TRUE(script.ok()) << script.error;
        Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(script.events)));
    }
    Vector3 PlayerAt() const { return level->Player->GetPlayerView()->Position(); }
    ::CameraController& Camera() const {
        return *launch->Start()->GetComponent<UI::GameView>()->CameraController;
    }
    // The stick that walks the player along (dx, dz) on the ground: the stick is read in the
    // camera's frame, and the camera turns while the player stands in a room or a toilet.
    std::string StickToward(float dx, float dz) const {
        constexpr float kDegToRad = 3.14159265f / 180.0f;
        const float angle = std::atan2(dx, dz) - Camera().FollowTra->localEulerAngles().y * kDegToRad;
        return std::to_string(std::sin(angle)) + " " + std::to_string(std::cos(angle));
    }
    // Steers the player onto a ground point, aiming the stick anew every few frames (the camera
    // may turn on the way), and lets go of the stick there.
    bool WalkTo(Vector3 goal) {
        for (int frames = 0; frames < 60 * 10; frames += 3) {
            const Vector3 way{goal.x - PlayerAt().x, 0.0f, goal.z - PlayerAt().z};
            if (way.magnitude() < 0.1f) {
                Script("0.0 stick 0 0\n");
                Run(2);
                return true;
            }
            Script("0.0 stick " + StickToward(way.x, way.z) + "\n");
            Run(3);
        }
        return false;
    }
    Level::RoomController& Room(int number) const {
        for (Level::RoomController* room : level->Rooms)
            if (room->Model->Number == number) return *room;
        throw std::runtime_error("no room " + std::to_string(number));
    }
    template <class State> bool PlayerIs() const {
        return dynamic_cast<State*>(level->Player->CurrentState()) != nullptr;
    }
    void Run(int frames) {
        launch->RunUntil([] { return false; }, frames);
    }
    static void HapticsOn() {
        SoundLoaderManager::I()->SetHapticVoulme(true);
        Engine::Haptics::Clear();
        Engine::AudioBackend::Clear();
    }
    static int LoopsStarted(const std::string& clip) {
        int started = 0;
        for (const auto& event : Engine::AudioBackend::Events())
            started += event.action == Engine::AudioBackend::Action::Play && event.clip == clip && event.loop;
        return started;
    }

    TestSupport::TempDataFolder data;
    std::unique_ptr<TestSupport::GameLaunch> launch;
    GameManager* level = nullptr;
};

TEST_F(PlayerLoopPlayTest, ThePlayerWalksToRoomOnesPileWallsHoldingAndItsCashReachesThePurseForGood) {
    Launch();
    Level::RoomController& room = Room(1);
    const std::string roomId = room.Model->ID;
    room.Model->Cash = 6; // three packs of two fly onto the pile
    room.Model->SetChanged();
    const int purse = level->Model->Cash();
    Run(60);
    EXPECT_EQ(level->Model->Cash(), purse) << "nobody near room 1's pile yet";

    // Spawn (0, 0, 0); room 1's pile lies at (-7, 0.5) with its packs in front of it, the area's
    // west wall at x = -8. The stick pushes toward -x for longer than the way: the wall holds.
    Script("0.0 stick -1 0\n3.0 stick 0 0\n");
    Run(150);
    const Vector3 atWall = PlayerAt();
    EXPECT_GT(atWall.x, -8.0f) << "the area's wall holds";
    EXPECT_LT(atWall.x, -7.0f);
    EXPECT_NEAR(atWall.z, 0.0f, 0.05f);
    Run(30);
    EXPECT_NEAR(PlayerAt().x, atWall.x, 0.01f);

    // Then onto the middle of the packs (the toilet's floor in front of room 1 turns the camera
    // on the way).
    const Vector3 packs = Middle(room.View->CashPileView()->PackPositions());
    ASSERT_TRUE(WalkTo(packs)) << "at " << PlayerAt().x << ", " << PlayerAt().z;
    EXPECT_NEAR(PlayerAt().x, packs.x, 0.15f);
    EXPECT_NEAR(PlayerAt().z, packs.z, 0.15f);

    ASSERT_TRUE(launch->RunUntil([&] { return room.Model->Cash == 0; }, 60));
    EXPECT_EQ(level->Model->Cash(), purse + 6);
    EXPECT_EQ(level->Model->LoadPlaceCash(roomId), 0);

    // Both values are on the disk.
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::Open(data.path());
    EXPECT_EQ(level->Model->Cash(), purse + 6);
    EXPECT_EQ(level->Model->LoadPlaceCash(roomId), 0);
}

// Area 1's door toward the street, a trigger 1 m deep across x = -1.5 .. 1.5 at z = -6, sees
// the player's own collider: walking in from the spawn stops the walk toward the street (the
// stick still pushes), and walking back out lets it go again.
TEST_F(PlayerLoopPlayTest, ThePlayerWalkingIntoAnAreaDoorIsStoppedThereAndWalkingOutFreesTheWay) {
    Launch();
    ASSERT_FALSE(level->IsPlayerStop);
    Script("0.0 stick 0 -1\n");
    ASSERT_TRUE(launch->RunUntil([&] { return level->IsPlayerStop; }, 60 * 4))
        << "the door never saw the player; at " << PlayerAt().x << ", " << PlayerAt().z;
    const Vector3 inDoor = PlayerAt();
    EXPECT_LT(inDoor.z, -5.0f);
    EXPECT_GT(inDoor.z, -6.5f);
    Run(60);
    EXPECT_TRUE(level->IsPlayerStop);
    EXPECT_GE(PlayerAt().z, inDoor.z - 0.01f) << "no further toward the street";

    Script("0.0 stick 0 1\n1.0 stick 0 0\n");
    ASSERT_TRUE(launch->RunUntil([&] { return !level->IsPlayerStop; }, 60))
        << "still held in the door; at " << PlayerAt().z;
    Run(60);
    EXPECT_FALSE(level->IsPlayerStop);
    const Vector3 out = PlayerAt();
    EXPECT_GT(out.z, -5.0f);
    Script("0.0 stick 0 -1\n0.3 stick 0 0\n");
    Run(30);
    EXPECT_LT(PlayerAt().z, out.z - 0.5f) << "free to walk toward the street again";
}

// Room 1's floor trigger sees the player walk in through the door and turns the camera to the
// room's side; walking back out to the spawn turns it straight again.
TEST_F(PlayerLoopPlayTest, RoomOnesFloorTurnsTheCameraWhileThePlayerStandsInTheRoom) {
    Launch();
    const int roomSide = Room(1).View->CameraAngleSign;
    ASSERT_NE(roomSide, 0) << "room 1 turns the camera";
    Run(30);
    EXPECT_EQ(Camera().Sign(), 0);
    ASSERT_TRUE(WalkTo({-5.0f, 0.0f, -0.3f})); // before room 1's door
    EXPECT_EQ(Camera().Sign(), 0);
    ASSERT_TRUE(WalkTo({-5.0f, 0.0f, 3.0f}))   // into the room
        << "at " << PlayerAt().x << ", " << PlayerAt().z;
    EXPECT_EQ(Camera().Sign(), roomSide);
    ASSERT_TRUE(WalkTo({-5.0f, 0.0f, -0.3f}));
    EXPECT_EQ(Camera().Sign(), 0);
}

// The input script the headless game ships with plays the main road of a fresh game.
TEST_F(PlayerLoopPlayTest, TheShippedLoopScriptServesTheDeskAndCollectsRoomOnesPile) {
    Launch("tests/fixtures/input/hotel1-loop.txt");
    const int purse = level->Model->Cash();
    Level::RoomController& room = Room(1);
    ASSERT_TRUE(launch->RunUntil([&] { return !level->CustomerRoomMap.empty(); }, 60 * 10))
        << "the player serves the desk and the first guest checks in to room 1";
    EXPECT_EQ(level->CustomerRoomMap.begin()->second, &room);
    ASSERT_TRUE(launch->RunUntil([&] { return room.Model->Cash > 0; }, 60 * 30))
        << "the guest sleeps and pays";
    const int tip = room.Model->Cash;
    ASSERT_TRUE(launch->RunUntil([&] { return level->Model->Cash() > purse; }, 60 * 20))
        << "the player collects the pile; at " << PlayerAt().x << ", " << PlayerAt().z;
    EXPECT_EQ(level->Model->Cash(), purse + tip);
    EXPECT_EQ(room.Model->Cash, 0);
}

// After the shipped loop, room 1 waits to be cleaned: the player cleans its bed in the player's
// time, with the cleaning sound looping and a pulse every 0.2 s, and a break keeps the progress.
TEST_F(PlayerLoopPlayTest, ThePlayerCleansRoomOnesBedInItsTimeAndABreakKeepsTheProgress) {
    Launch("tests/fixtures/input/hotel1-loop.txt");
    Level::RoomController& room = Room(1);
    const int purse = level->Model->Cash();
    ASSERT_TRUE(launch->RunUntil([&] { return level->Model->Cash() > purse; }, 60 * 60))
        << "the loop collects";
    Level::ItemController* bed = nullptr;
    for (Level::ItemRoomController* item : room.Items())
        if (item->View && item->View->gameObject().name == "Bed") bed = item;
    ASSERT_NE(bed, nullptr);
    ASSERT_TRUE(level->ContainsItem(bed)) << "the used room offers its bed";
    int finished = 0;
    bed->ITEM_FINISHED += {this, [&](Level::ItemController*) { ++finished; }};
    HapticsOn();

    // From among the packs straight to the bed.
    Vector3 to = bed->Transform()->position() - PlayerAt();
    to.y = 0.0f;
    const float way = to.magnitude();
    Script("0.0 stick " + std::to_string(to.x / way) + " " + std::to_string(to.z / way) + "\n" +
           std::to_string(Seconds(way)) + " stick 0 0\n");
    ASSERT_TRUE(launch->RunUntil([&] { return PlayerIs<Level::Player::PlayerCleaningState>(); }, 120));
    const float cleaning = level->Config->GetPlayerCleaningTime(0.0f);
    EXPECT_FLOAT_EQ(bed->Model().DurationNominal, cleaning);
    EXPECT_EQ(LoopsStarted("cleaning_process"), 1);

    // Half the time, counting the pulses frame by frame.
    std::vector<int> pulseFrames;
    for (int frame = 1; frame <= static_cast<int>(cleaning * 30.0f); ++frame) {
        const int pulses = Engine::Haptics::Count(Engine::Haptics::Kind::Vibrate);
        Run(1);
        if (Engine::Haptics::Count(Engine::Haptics::Kind::Vibrate) > pulses) pulseFrames.push_back(frame);
    }
    ASSERT_GE(pulseFrames.size(), 2u);
    // The first frame past 0.2 s of standing: 12 or 13 frames of 1/60 s as the sum rounds.
    EXPECT_GE(pulseFrames[0], 12);
    EXPECT_LE(pulseFrames[0], 13);
    EXPECT_GE(pulseFrames[1] - pulseFrames[0], 12);
    EXPECT_LE(pulseFrames[1] - pulseFrames[0], 13);

    // A touch of the stick takes the player off; the bed keeps what was cleaned.
    const float left = bed->Model().Duration;
    EXPECT_GT(left, 0.0f);
    Script("0.0 stick 0 -1\n0.05 stick 0 0\n");
    ASSERT_TRUE(launch->RunUntil([&] { return PlayerIs<Level::Player::PlayerWalkState>(); }, 10));
    EXPECT_TRUE(level->ContainsItem(bed)) << "back among the used pads";
    EXPECT_FLOAT_EQ(bed->Model().Duration, left);
    ASSERT_TRUE(launch->RunUntil([&] { return PlayerIs<Level::Player::PlayerCleaningState>(); }, 60))
        << "standing again on the bed goes on cleaning; at " << PlayerAt().x << ", " << PlayerAt().z << " "
        << typeid(*level->Player->CurrentState()).name() << " bed listed " << level->ContainsItem(bed);
    EXPECT_LE(bed->Model().Duration, left) << "from where it was, not from the start";

    ASSERT_TRUE(launch->RunUntil([&] { return finished > 0; }, static_cast<int>(cleaning * 60.0f)))
        << "cleaning " << cleaning << " left " << bed->Model().Duration << " at " << PlayerAt().x << ", "
        << PlayerAt().z << " " << typeid(*level->Player->CurrentState()).name();
    Run(60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Engine::AudioBackend::Count(Engine::AudioBackend::Action::PlayOneShot, "completion_cleaning"),
              1);
    EXPECT_FALSE(level->ContainsItem(bed));
}

// Room 2 offered for purchase (past the guide): the player stands on its buy pad at 0.016 s a
// frame and pays one step and one coin every 5th frame, a pulse with every 2nd coin and the
// sound with pulses 1, 4, 7; the room opens when it is paid.
TEST_F(PlayerLoopPlayTest, OnRoomTwosBuyPadThePlayerPaysEveryFifthFrameAndTheRoomOpensWhenPaid) {
    Launch();
    Level::RoomController& room = Room(2);
    LoadResourceController::IsGuidPattern = false; // a player past the guide
    level->FireProgressChanged(0);
    ASSERT_TRUE(level->ContainsItem(room.ItemBuyUpdate())) << "room 2 is offered";
    HapticsOn();
    const int purse = level->Model->Cash();
    const int price = room.Model->PricePurchase;
    ASSERT_GT(price, 0);
    ASSERT_LE(price, purse);
    int steps = 0;
    std::vector<int> stepFrames, pulseAtStep, soundAtPulse;
    int pulses = 0;
    room.ItemBuyUpdate()->PLAYER_ON_ITEM += {this, [&](Level::ItemController*) { ++steps; }};
    for (int frame = 1; frame <= 400 && !room.Model->IsPurchased; ++frame) {
        const int before = steps;
        const int vibrations = Engine::Haptics::Count(Engine::Haptics::Kind::Vibrate);
        const int sounds = Engine::AudioBackend::Count(Engine::AudioBackend::Action::PlayOneShot, "cash_hua");
        launch->world.RunFrame(0.016f);
        if (steps > before) stepFrames.push_back(frame);
        if (Engine::Haptics::Count(Engine::Haptics::Kind::Vibrate) > vibrations) {
            ++pulses;
            pulseAtStep.push_back(steps);
            if (Engine::AudioBackend::Count(Engine::AudioBackend::Action::PlayOneShot, "cash_hua") > sounds)
                soundAtPulse.push_back(pulses);
        }
    }
    ASSERT_TRUE(room.Model->IsPurchased) << "after " << steps << " steps";
    ASSERT_GE(stepFrames.size(), 8u);
    for (std::size_t i = 1; i < stepFrames.size(); ++i)
        EXPECT_EQ(stepFrames[i] - stepFrames[i - 1], 5) << i;
    for (std::size_t i = 0; i < pulseAtStep.size(); ++i)
        EXPECT_EQ(pulseAtStep[i], 2 * static_cast<int>(i + 1));
    ASSERT_GE(soundAtPulse.size(), 3u);
    EXPECT_EQ((std::vector<int>(soundAtPulse.begin(), soundAtPulse.begin() + 3)),
              (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(level->Model->Cash(), purse - price);
}

// The unmanned desk in a fresh game: while room 1 is reserved for it but no guest stands at
// it, the player on the desk stays idle and the question is asked every frame; once the guest
// is there the player serves and the guest checks in.
TEST_F(PlayerLoopPlayTest, AtTheUnmannedDeskThePlayerAsksEveryFrameUntilAGuestCanBeServed) {
    Launch();
    int asked = 0;
    level->ISCUSTOMERTOPLACE += {this, [&](const std::function<void(bool)>&) { ++asked; }};
    Script("0.0 stick 0 -1\n1.35 stick 0 0\n"); // from the spawn onto desk 0 at (0, -4.5)
    Run(90);
    ASSERT_TRUE(PlayerIs<Level::Player::PlayerIdleState>() ||
                PlayerIs<Level::Player::PlayerReceptionState>());
    if (PlayerIs<Level::Player::PlayerIdleState>()) {
        const int before = asked;
        Run(10);
        EXPECT_EQ(asked - before, 10) << "no guest yet: asked again every frame, the player idle";
        EXPECT_TRUE(PlayerIs<Level::Player::PlayerIdleState>());
    }
    ASSERT_TRUE(launch->RunUntil([&] { return PlayerIs<Level::Player::PlayerReceptionState>(); }, 60 * 10));
    EXPECT_NEAR(PlayerAt().z, -4.5f, 0.01f) << "placed at the desk";
    ASSERT_TRUE(launch->RunUntil([&] { return !level->CustomerRoomMap.empty(); }, 60 * 10));
    EXPECT_EQ(level->CustomerRoomMap.begin()->second, &Room(1));
}

// While the guide's path line shows, the walking player redraws it from where it stands.
TEST_F(PlayerLoopPlayTest, TheGuidesPathLineFollowsTheWalkingPlayer) {
    Launch();
    Guide::AnimatedPathDrawer* line = LoadResourceController::GetInstance().PathNav.Get();
    ASSERT_NE(line, nullptr);
    line->SetVisible(true);
    line->DrawPath(PlayerAt(), {5.0f, 0.0f, -4.0f}); // toward the reception's pile
    ASSERT_FALSE(line->path.corners.empty());
    Script("0.0 stick 1 0\n1.0 stick 0 0\n");
    Run(30);
    ASSERT_TRUE(PlayerIs<Level::Player::PlayerWalkState>());
    EXPECT_NEAR(line->path.corners.front().x, PlayerAt().x, 0.1f);
    EXPECT_NEAR(line->path.corners.front().z, PlayerAt().z, 0.1f);
    EXPECT_GT(PlayerAt().x, 0.5f);

    line->SetVisible(false);
    const Vector3 drawn = line->path.corners.front();
    Run(20);
    EXPECT_EQ(line->path.corners.front(), drawn) << "a hidden line is left alone";
}

// A room's pile is checked from twice the pick-up radius: 1.6 radii from room 1's pad, on the
// side where its packs lie, the player takes the packs within its reach.
TEST_F(PlayerLoopPlayTest, ARoomsPileIsCheckedFromOnePointSixRadiiAway) {
    Launch();
    Level::RoomController& room = Room(1);
    room.Model->Cash = 60; // a full pile
    room.Model->SetChanged();
    Run(60);
    const Vector3 pad = room.ItemCashPile()->Transform()->position();
    Vector3 toPacks = Middle(room.View->CashPileView()->PackPositions()) - pad;
    toPacks.y = 0.0f;
    const float reach = 1.6f * level->Config->PlayerCashPileRadius;
    level->Player->GetPlayerView()->SetPosition(pad + toPacks.normalized() * reach);
    ASSERT_NEAR(Vector3::Distance(pad, PlayerAt()), reach, 0.06f);
    ASSERT_TRUE(launch->RunUntil([&] { return room.Model->Cash < 60; }, 12)) << "the next check takes packs";
}

// The start scene's joystick: the ring goes where the finger goes down, the knob follows the
// finger up to its range, and the ring and knob show only with the saved "Rocker" switch on.
TEST_F(PlayerLoopPlayTest, TheStartScenesJoystickFollowsTheFingerWithinItsRange) {
    Launch();
    ::Joystick* joystick = launch->Start()->GetComponent<UI::GameView>()->Joystick.Get();
    ASSERT_NE(joystick, nullptr);
    EXPECT_FALSE(joystick->enabled()) << "off while play starts";
    Run(1);
    ASSERT_TRUE(joystick->enabled()) << "on from the frame after play started";
    Engine::RectTransform* ring = joystick->joystickBackground.Get();
    Engine::RectTransform* knob = joystick->joystickHandle.Get();
    ASSERT_TRUE(ring && knob);
    EXPECT_FALSE(ring->gameObject().activeSelf()) << "hidden until touched";

    Engine::PointerEventData finger;
    finger.position = {300.0f, 400.0f};
    joystick->OnPointerDown(finger);
    EXPECT_TRUE(joystick->IsTouched());
    EXPECT_EQ(joystick->GetInputVector(), (Vector2{0.0f, 0.0f})) << "a touch that does not move";
    EXPECT_FALSE(ring->gameObject().activeSelf()) << "the Rocker switch is off: touches steer unseen";
    const Vector2 centre = ring->WorldRect().center();
    EXPECT_NEAR(centre.x, 300.0f, 1.0f);
    EXPECT_NEAR(centre.y, 400.0f, 1.0f);

    finger.position = {300.0f + 2000.0f, 400.0f}; // far right of the ring
    joystick->OnDrag(finger);
    EXPECT_EQ(joystick->GetInputVector(), (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(knob->anchoredPosition, (Vector2{joystick->handleRange, 0.0f}));

    joystick->OnPointerUp(finger);
    EXPECT_FALSE(joystick->IsTouched());
    EXPECT_EQ(joystick->GetInputVector(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(knob->anchoredPosition, (Vector2{0.0f, 0.0f}));

    joystick->_showJoystick = true; // the main HUD copies the saved switch
    joystick->OnPointerDown(finger);
    EXPECT_TRUE(ring->gameObject().activeSelf());
    EXPECT_TRUE(knob->gameObject().activeSelf());
    joystick->OnPointerUp(finger);
    EXPECT_FALSE(ring->gameObject().activeSelf());
}
} // namespace
} // namespace Game::Testing
