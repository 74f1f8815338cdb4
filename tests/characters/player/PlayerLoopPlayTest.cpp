// Play tests of the player on the authored hotel 1, in the real game launched headless: the
// scripted stick steers the character through the scene and standing still is the action.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include <gtest/gtest.h>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerIdleState.h"
#include "characters/player/PlayerView.h"
#include "data/model/GameModel.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/flow/GameManager.h"
#include "framework/flow/GameStartBehaviour.h"
#include "framework/flow/states/GamePlayState.h"
#include "places/common/CashPileView.h"
#include "places/common/RoomModel.h"
#include "places/common/RoomView.h"
#include "places/room/RoomController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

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
    void TearDown() override { Engine::Input::Reset(); }

    // Launches a fresh game up to play in hotel 1.
    void Launch() {
        launch = std::make_unique<TestSupport::GameLaunch>(data.path(), Game::LaunchOptions{});
        ASSERT_TRUE(launch->loaded);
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
    Level::RoomController& Room(int number) const {
        for (Level::RoomController* room : level->Rooms)
            if (room->Model->Number == number) return *room;
        throw std::runtime_error("no room " + std::to_string(number));
    }
    template <class State> bool PlayerIs() const {
        return dynamic_cast<State*>(level->Player->CurrentState()) != nullptr;
    }
    void Run(int frames) { launch->RunUntil([] { return false; }, frames); }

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

    // Then onto the middle of the packs: back along +x, then toward -z, and stop.
    const Vector3 packs = Middle(room.View->CashPileView()->PackPositions());
    const float east = Seconds(packs.x - atWall.x);
    Script("0.0 stick 1 0\n" + std::to_string(east) + " stick 0 -1\n" + std::to_string(east + Seconds(-packs.z)) +
           " stick 0 0\n");
    Run(120);
    // A stick change lands on the next frame: a frame's walk either way.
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

// The input script the headless game ships with plays the main road of a fresh game.
TEST_F(PlayerLoopPlayTest, TheShippedLoopScriptServesTheDeskAndCollectsRoomOnesPile) {
    Engine::ScriptedInputParse script = Engine::ScriptedInput::LoadFile("tests/fixtures/input/hotel1-loop.txt");
    ASSERT_TRUE(script.ok()) << script.error;
    Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(script.events)));
    Launch();
    const int purse = level->Model->Cash();
    Level::RoomController& room = Room(1);
    ASSERT_TRUE(launch->RunUntil([&] { return !level->CustomerRoomMap.empty(); }, 60 * 10))
        << "the player serves the desk and the first guest checks in to room 1";
    EXPECT_EQ(level->CustomerRoomMap.begin()->second, &room);
    ASSERT_TRUE(launch->RunUntil([&] { return room.Model->Cash > 0; }, 60 * 30)) << "the guest sleeps and pays";
    const int tip = room.Model->Cash;
    ASSERT_TRUE(launch->RunUntil([&] { return level->Model->Cash() > purse; }, 60 * 20))
        << "the player collects the pile; at " << PlayerAt().x << ", " << PlayerAt().z;
    EXPECT_EQ(level->Model->Cash(), purse + tip);
    EXPECT_EQ(room.Model->Cash, 0);
}

} // namespace
} // namespace Game::Testing
