// Play tests of downloadable hotels: the level-loading state asks the content service and the
// update prompt downloads and loads the hotel, in the real launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/Context.h"
#include "flow/states/GameLoadLevelState.h"
#include "services/hud/HintUpdateHudMediator.h"
#include "tests/services/hud/ContentServiceDouble.h"
#include "tests/services/hud/WindowLaunch.h"

namespace Game::Testing {
namespace {

using UI::Hud::HintUpdateHudMediator;

// Starts a hotel in the normal way first, then loads it again as downloadable content through the
// level-loading state.
class HintUpdatePlayTest : public WindowPlayTest {
protected:
    // The flag is static and outlives the test, so it is reset here; otherwise later tests would
    // load their hotels as downloads.
    ~HintUpdatePlayTest() override { LoadResourceController::IsHotFixPattern = false; }

    // Hotel 1 loaded again, now as downloadable content.
    void LoadAsDownload(WindowLaunch& launch) {
        // The service and the flag are set before the switch, because the new state sends its size
        // query as it starts.
        launch.Start()->Context()->InstallByType<Content::IContentService>(service);
        LoadResourceController::IsHotFixPattern = true;
        launch.Start()->StateManager()->SwitchToState(std::make_unique<States::GameLoadLevelState>());
    }
    static bool PromptOpen(const WindowLaunch& launch) { return launch.IsOpen<HintUpdateHudMediator>(); }
    static Engine::Ref<Engine::GameObject> Prompt() { return Engine::GameObject::Find("HintUpdateHud"); }

    ContentServiceDouble service; // outlives the launch that holds it
};

TEST_F(HintUpdatePlayTest, ClosingThePromptAsksAgainAndADownloadThenPlaysTheHotel) {
    std::unique_ptr<WindowLaunch> launch = Play();
    LoadAsDownload(*launch);
    ASSERT_TRUE(launch->RunUntil([&] { return PromptOpen(*launch); }, 60));
    // One query holding the single key of hotel 1.
    EXPECT_EQ(service.sizeQueries, std::vector<std::vector<std::string>>{{"1"}});

    Press(Prompt()->transform(), "Panel/CloseButton");
    // Closing does not leave the loading state: it sends a second size query, which the double
    // answers at once, and the prompt opens again.
    ASSERT_TRUE(launch->RunUntil([&] { return PromptOpen(*launch); }, 60)) << "the loading state asks again";
    EXPECT_EQ(service.sizeQueries.size(), 2u);
    EXPECT_FALSE(launch->PlayingHotel());

    Press(Prompt()->transform(), "Panel/UpdateButton");
    ASSERT_EQ(service.downloads.size(), 1u);
    service.Succeed();
    EXPECT_FALSE(PromptOpen(*launch));
    // Waits for both the playing hotel and its loaded scene, since either alone could be true
    // before the load has finished.
    EXPECT_TRUE(launch->RunUntil([&] {
        return launch->PlayingHotel() && Engine::SceneManager::GetSceneByBuildIndex(1).isLoaded();
    }));
}

TEST_F(HintUpdatePlayTest, ContentAlreadyThereLoadsTheHotelWithoutThePrompt) {
    std::unique_ptr<WindowLaunch> launch = Play();
    // Set before the loading state starts, because the query is answered inside the call.
    service.needsUpdate = false;
    LoadAsDownload(*launch);
    EXPECT_TRUE(launch->RunUntil([&] {
        return launch->PlayingHotel() && Engine::SceneManager::GetSceneByBuildIndex(1).isLoaded();
    }));
    EXPECT_FALSE(PromptOpen(*launch));
    EXPECT_TRUE(service.downloads.empty());
}

TEST_F(HintUpdatePlayTest, ASizeAnswerArrivingAfterTheLoadingStateWasLeftOpensNothing) {
    std::unique_ptr<WindowLaunch> launch = Play();
    // Makes the double keep the query, so the test can choose to answer it after the state is
    // gone.
    service.answerSizeQueries = false;
    LoadAsDownload(*launch);
    // Checked without running a frame: the switch itself has already sent the query.
    ASSERT_EQ(service.unanswered.size(), 1u);

    // The built-in scenes load meanwhile, through a fresh loading state.
    LoadResourceController::IsHotFixPattern = false;
    launch->Start()->StateManager()->SwitchToState(std::make_unique<States::GameLoadLevelState>());
    ASSERT_TRUE(launch->RunUntil([&] { return launch->PlayingHotel(); }));

    // The answer says an update is needed, which would open the prompt if the old state still
    // listened.
    service.unanswered[0].action({true, true, "12.5MB", 0.0f});
    // The condition is never true, so this runs through its limit of 5 and gives a late prompt
    // time to appear.
    launch->RunUntil([] { return false; }, 5);
    EXPECT_FALSE(PromptOpen(*launch));
    EXPECT_TRUE(launch->PlayingHotel());
}

} // namespace
} // namespace Game::Testing
