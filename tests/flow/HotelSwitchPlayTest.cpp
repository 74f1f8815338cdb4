// Play tests of leaving a hotel for another one: the level's places, guests and player go with
// the old scene, also when the switch comes before they have run a single frame, and so does
// the old scene itself: one hotel scene and one splash window at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/GameModel.h"
#include "engine/core/StatusLine.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/states/GameLoadLevelState.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/GamePlayHudMediator.h"
#include "services/hud/SplashScreenHudMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/HotelProcess.h"
#include "tests/support/PlayTest.h"

namespace {

class HotelSwitchPlayTest : public ::testing::TestWithParam<int> {
protected:
    // Saves the other hotel and leaves play for its load, as the hotel switch does.
    static void SwitchTo(TestSupport::HotelLaunch& launch, int hotel) {
        launch.Manager().Model->SetHotel(hotel);
        launch.Manager().Model->Save();
        launch.Start()->StateManager()->SwitchToState(std::make_unique<Game::States::GameLoadLevelState>());
    }
    // The names of the loaded scenes but the start scene.
    static std::vector<std::string> HotelScenes() {
        std::vector<std::string> names;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
            const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
            if (scene.isLoaded() && scene.buildIndex() != 0) names.push_back(scene.name());
        }
        return names;
    }
    template <class TMediator> static int OpenWindows() {
        const Game::Managers::HudManager& huds = *Game::LoadResourceController::GetInstance().mHudManager;
        int open = 0;
        for (int i = 0; i < huds.AdditionalCount(); ++i)
            open += dynamic_cast<const TMediator*>(huds.AdditionalAt(i)) != nullptr;
        return open;
    }
    // Once the splash has gone: only the played hotel's scene, its main HUD once.
    static void ExpectOnly(const std::string& scene) {
        EXPECT_EQ(HotelScenes(), std::vector<std::string>{scene});
        EXPECT_EQ(OpenWindows<Game::UI::Hud::SplashScreenHudMediator>(), 0);
        EXPECT_EQ(OpenWindows<Game::UI::Hud::GamePlayHudMediator>(), 1);
    }
    TestSupport::TempDataFolder data;
};

// The frames of play run before the switch: 0 is the very frame play starts, before any view
// of the level has started.
TEST_P(HotelSwitchPlayTest, SwitchingHotelsAfterAFewFramesOfPlayLoadsTheOtherHotel) {
    TestSupport::HotelLaunch launch(data.path());
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
    launch.RunUntil([] { return false; }, GetParam());

    SwitchTo(launch, 2);
    // The hotel left shows nothing more: its status fields read the level that is gone.
    EXPECT_EQ(Engine::StatusLine::Compose(1, 1.0), "frame 1 time 1.00");
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(2); }, 60 * 10));
    launch.RunUntil([] { return false; }, 30);
    EXPECT_EQ(launch.Manager().Model->Hotel(), 2);
    EXPECT_EQ(TestSupport::StatusField(Engine::StatusLine::Compose(1, 1.0), "hotel"), 2);

    SwitchTo(launch, 1);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }, 60 * 10));
    launch.RunUntil([] { return false; }, 30);
    EXPECT_EQ(launch.Manager().Model->Hotel(), 1);
    launch.RunUntil([] { return false; }, 60 * 4);
    ExpectOnly("Hotel1");
}

// A reload of the played hotel (a prestige reset, a pick of the hotel played) while the splash
// of the last load is still up.
TEST_P(HotelSwitchPlayTest, ReloadingTheHotelWhileItsSplashIsUpKeepsOneCopyOfItsScene) {
    TestSupport::HotelLaunch launch(data.path());
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
    launch.RunUntil([] { return false; }, GetParam()); // the splash is up for a frame after play starts
    SwitchTo(launch, 1);
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }, 60 * 10));
    launch.RunUntil([] { return false; }, 60 * 4);
    ExpectOnly("Hotel1");
}

INSTANTIATE_TEST_SUITE_P(FramesBeforeTheSwitch, HotelSwitchPlayTest, ::testing::Values(0, 1, 30),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "After" + std::to_string(info.param) + "Frames";
                         });

} // namespace
