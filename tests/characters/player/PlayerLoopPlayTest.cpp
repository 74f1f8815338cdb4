// Play tests of the player on the authored hotel 1, in the real game launched headless: the
// scripted stick steers the character through the scene and standing still is the action.
#include <memory>
#include <string>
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
#include "places/common/RoomModel.h"
#include "places/room/RoomController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {
namespace {

using Engine::Vector3;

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
    static void Script(std::string_view text) {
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

    // Spawn (0, 0, 0); room 1's pile lies at (-7, 0.5) in front of its wall, the area's west
    // wall at x = -8. The stick pushes toward -x for twice the way: the wall holds the player.
    Script("0.0 stick -1 0\n4.0 stick 0 0\n");
    Run(180);
    const Vector3 stopped = PlayerAt();
    EXPECT_GT(stopped.x, -8.0f) << "the area's wall holds";
    EXPECT_LT(stopped.x, -6.0f);
    Run(60);
    EXPECT_NEAR(PlayerAt().x, stopped.x, 0.05f) << "pushing into the wall does not move the player on";

    ASSERT_TRUE(launch->RunUntil([&] { return room.Model->Cash == 0; }, 120)) << "at " << PlayerAt().x;
    EXPECT_EQ(level->Model->Cash(), purse + 6);
    EXPECT_EQ(level->Model->LoadPlaceCash(roomId), 0);

    // Both values are on the disk.
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::Open(data.path());
    EXPECT_EQ(level->Model->Cash(), purse + 6);
    EXPECT_EQ(level->Model->LoadPlaceCash(roomId), 0);
}

} // namespace
} // namespace Game::Testing
