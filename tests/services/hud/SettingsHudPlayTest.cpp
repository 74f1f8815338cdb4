// Play tests of the settings window in the real launch: the start scene's window, the local
// channel SDK and its login, the saved switches read back by the next process start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "channel/ChannelSdk.h"
#include "engine/core/Transform.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/flow/GameManager.h"
#include "framework/flow/GameStartBehaviour.h"
#include "framework/flow/states/GamePlayState.h"
#include "framework/sound/SoundLoaderManager.h"
#include "framework/ui/HudManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/SettingsHudMediator.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

namespace {

using Game::GameStartBehaviour;
using Game::LoadResourceController;
using Game::UI::Hud::SettingsHudMediator;
using Game::UI::Hud::SettingsHudView;

struct FreshHub {
    FreshHub() { LoadResourceController::ResetForTests(); }
    ~FreshHub() { LoadResourceController::ResetForTests(); }
};

class Launch : private FreshHub, public TestSupport::GameLaunch {
public:
    explicit Launch(const std::filesystem::path& dataFolder) : GameLaunch(dataFolder, {}) {}

    bool PlayingHotel() const {
        GameStartBehaviour* start = Start();
        return start && start->StateManager() &&
               dynamic_cast<Game::States::GamePlayState*>(start->StateManager()->Current()) != nullptr &&
               LoadResourceController::GetInstance().mGameManager != nullptr;
    }
    SettingsHudView* OpenSettings() {
        SettingsHudMediator* settings = LoadResourceController::GetInstance().OpenWindow<SettingsHudMediator>();
        return settings != nullptr ? settings->View() : nullptr;
    }
    bool SettingsOpen() const { return Start()->Huds()->IsAdditionalHud<SettingsHudMediator>(); }
};

Engine::Ref<Engine::GameObject> At(const SettingsHudView& view, const std::string& path) {
    Engine::Ref<Engine::Transform> found = view.transform().Find(path);
    return found ? Engine::Ref<Engine::GameObject>(&found->gameObject()) : nullptr;
}

class SettingsHudPlayTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Input::Reset();
        Engine::Application::SetPersistentDataPath({});
        Engine::Settings::Reload();
    }
    void UseChannel(const nlohmann::json& channel) {
        Engine::Files::WriteText(data.path() / "settings.json", nlohmann::json{{"channel", channel}}.dump());
    }
    std::unique_ptr<Launch> Play() {
        auto launch = std::make_unique<Launch>(data.path());
        EXPECT_TRUE(launch->loaded);
        EXPECT_TRUE(launch->RunUntil([&] { return launch->PlayingHotel(); }));
        return launch;
    }
    static void Press(const SettingsHudView& view, const std::string& path) {
        Engine::Ref<Engine::GameObject> object = At(view, path);
        ASSERT_TRUE(object && object->activeInHierarchy()) << path;
        object->GetComponent<Engine::Button>()->onClick.Invoke();
    }

    TestSupport::TempDataFolder data;
};

TEST_F(SettingsHudPlayTest, SoundTurnedOffStaysOffInTheNextRun) {
    {
        auto launch = Play();
        SettingsHudView* view = launch->OpenSettings();
        ASSERT_NE(view, nullptr) << "the settings window is in the start scene";
        Engine::Ref<Engine::Toggle> sound = At(*view, "Setting/Sound/Toggle")->GetComponent<Engine::Toggle>();
        ASSERT_TRUE(sound->isOn());
        sound->SetIsOn(false);
        EXPECT_EQ(Game::SoundLoaderManager::Instance()->GetFxVolume(), 0.0f);
    } // killed here, without closing the window
    auto again = Play();
    EXPECT_EQ(Game::SoundLoaderManager::Instance()->GetFxVolume(), 0.0f) << "the run starts silent";
    SettingsHudView* view = again->OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(At(*view, "Setting/Sound/Toggle")->GetComponent<Engine::Toggle>()->isOn());
}

// The shipped script clicks through the main HUD's settings button, the sound switch and the
// close button, as a player's finger would.
TEST_F(SettingsHudPlayTest, TheShippedSettingsScriptTurnsTheSoundOffForTheNextRun) {
    {
        Engine::ScriptedInputParse script =
            Engine::ScriptedInput::LoadFile("tests/fixtures/input/settings-sound-off.txt");
        ASSERT_TRUE(script.ok()) << script.error;
        Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(script.events)));
        auto launch = Play();
        ASSERT_TRUE(launch->RunUntil([&] { return launch->SettingsOpen(); }, 60 * 30)) << "the settings button";
        ASSERT_TRUE(launch->RunUntil([] { return Engine::PlayerPrefs::GetString("Key_Sound") == "False"; }, 60 * 3));
        EXPECT_EQ(Game::SoundLoaderManager::Instance()->GetFxVolume(), 0.0f);
        EXPECT_TRUE(launch->RunUntil([&] { return !launch->SettingsOpen(); }, 60 * 3)) << "the close button";
        Engine::Input::Reset();
    }
    auto again = Play();
    EXPECT_EQ(Game::SoundLoaderManager::Instance()->GetFxVolume(), 0.0f) << "the run starts silent";
}

TEST_F(SettingsHudPlayTest, LogOutClosesTheWindowAtOnceAndTheLoginStartsAgain) {
    auto launch = Play();
    SettingsHudView* view = launch->OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(At(*view, "Setting/LoginButton/Label")->GetComponent<Engine::Text>()->text, "退出登录");
    EXPECT_FALSE(At(*view, "Setting/User")->GetComponent<Engine::Text>()->text.empty()) << "the account's id";
    const int logins = Channel::ChannelSdk::CurrentActivity().LoginCalls();
    Press(*view, "Setting/LoginButton");
    EXPECT_FALSE(launch->SettingsOpen()) << "no closing animation";
    ASSERT_TRUE(launch->RunUntil([&] { return Channel::ChannelSdk::CurrentActivity().LoginCalls() > logins; }));
    EXPECT_TRUE(launch->RunUntil([&] { return launch->PlayingHotel(); }));
}

TEST_F(SettingsHudPlayTest, ThePrivacyPolicyShowsOnlyOnItsChannel) {
    for (const char* channel : {"oskiv", "other"}) {
        UseChannel({{"channelName", channel}});
        auto launch = Play();
        SettingsHudView* view = launch->OpenSettings();
        ASSERT_NE(view, nullptr);
        Press(*view, "Setting/PrivacyButton");
        EXPECT_EQ(Channel::ChannelSdk::CurrentActivity().PrivacyPolicyCalls(), std::string(channel) == "oskiv" ? 1 : 0)
            << channel;
        launch.reset();
        Channel::ChannelSdk::ResetCurrentActivity();
    }
}

} // namespace
