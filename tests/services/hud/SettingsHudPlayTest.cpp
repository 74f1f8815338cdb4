// Play tests of the settings window in the real launch: the start scene's window, the local
// channel SDK and its login, the saved switches read back by the next process start.
#include <gtest/gtest.h>

#include <memory>

#include "channel/ChannelSdk.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/SoundLoaderManager.h"
#include "services/LoadResourceController.h"
#include "services/hud/SettingsHudMediator.h"
#include "tests/services/hud/WindowLaunch.h"

namespace Game::Testing {
namespace {

using UI::Hud::SettingsHudMediator;
using UI::Hud::SettingsHudView;

// Starts whole launches over one data folder, which outlives each launch, so a second Play reads
// what the first one saved. Play returns once hotel play was reached or a failure was recorded,
// and the window is opened after that.
class SettingsHudPlayTest : public WindowPlayTest {
protected:
    // Goes through the hub of the current launch and gives null when the window cannot be opened.
    // The view belongs to that launch, so a test asks for it again after the next Play.
    static SettingsHudView* OpenSettings() {
        SettingsHudMediator* settings = WindowLaunch::Hub().OpenWindow<SettingsHudMediator>();
        return settings != nullptr ? settings->View() : nullptr;
    }
};

TEST_F(SettingsHudPlayTest, SoundTurnedOffStaysOffInTheNextRun) {
    {
        // The block ends this launch before the next begins. If they overlapped, the first
        // launch's FreshHub destructor would reset the hub that the second one is using.
        auto launch = Play();
        SettingsHudView* view = OpenSettings();
        ASSERT_NE(view, nullptr) << "the settings window is in the start scene";
        Engine::Ref<Engine::Toggle> sound = At(*view, "Setting/Sound/Toggle")->GetComponent<Engine::Toggle>();
        ASSERT_TRUE(sound->isOn());
        sound->SetIsOn(false);
        EXPECT_EQ(SoundLoaderManager::Instance()->GetFxVolume(), 0.0f);
    } // killed here, without closing the window
    auto again = Play();
    EXPECT_EQ(SoundLoaderManager::Instance()->GetFxVolume(), 0.0f) << "the run starts silent";
    SettingsHudView* view = OpenSettings();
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
        // Installed before Play so the script is there from the launch's first frame. The events
        // are moved out, so script must not be read for them afterwards.
        Engine::Input::SetSource(std::make_unique<Engine::ScriptedInputSource>(std::move(script.events)));
        auto launch = Play();
        ASSERT_TRUE(launch->RunUntil([&] { return launch->IsOpen<SettingsHudMediator>(); }, 60 * 30))
            << "the settings button";
        // Waits for the saved value, which shows that the scripted click has been handled before
        // the volume is read.
        ASSERT_TRUE(
            launch->RunUntil([] { return Engine::PlayerPrefs::GetString("Key_Sound") == "False"; }, 60 * 3));
        EXPECT_EQ(SoundLoaderManager::Instance()->GetFxVolume(), 0.0f);
        EXPECT_TRUE(launch->RunUntil([&] { return !launch->IsOpen<SettingsHudMediator>(); }, 60 * 3))
            << "the close button";
        // TearDown resets the input as well, but only after the second launch; without this call
        // the script's source would still be installed during that run.
        Engine::Input::Reset();
    }
    auto again = Play();
    EXPECT_EQ(SoundLoaderManager::Instance()->GetFxVolume(), 0.0f) << "the run starts silent";
}

TEST_F(SettingsHudPlayTest, LogOutClosesTheWindowAtOnceAndTheLoginStartsAgain) {
    auto launch = Play();
    SettingsHudView* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(At(*view, "Setting/LoginButton/Label")->GetComponent<Engine::Text>()->text, "退出登录");
    EXPECT_FALSE(At(*view, "Setting/User")->GetComponent<Engine::Text>()->text.empty()) << "the account's id";
    // Play may already have logged in, so the test looks for a rise above this count instead of a
    // fixed number.
    const int logins = Channel::ChannelSdk::CurrentActivity().LoginCalls();
    Press(*view, "Setting/LoginButton");
    // Checked straight after the tap, without waiting as the script test does for its close
    // button.
    EXPECT_FALSE(launch->IsOpen<SettingsHudMediator>()) << "no closing animation";
    ASSERT_TRUE(
        launch->RunUntil([&] { return Channel::ChannelSdk::CurrentActivity().LoginCalls() > logins; }));
    // A new login call alone is not enough: the launch must also get back into hotel play.
    EXPECT_TRUE(launch->RunUntil([&] { return launch->PlayingHotel(); }));
}

TEST_F(SettingsHudPlayTest, ThePrivacyPolicyShowsOnlyOnItsChannel) {
    for (const char* channel : {"oskiv", "other"}) {
        // Written to the settings file before Play, so that the launch starts with this channel.
        UseChannel({{"channelName", channel}});
        auto launch = Play();
        SettingsHudView* view = OpenSettings();
        ASSERT_NE(view, nullptr);
        Press(*view, "Setting/PrivacyButton");
        EXPECT_EQ(Channel::ChannelSdk::CurrentActivity().PrivacyPolicyCalls(),
                  std::string(channel) == "oskiv" ? 1 : 0)
            << channel;
        // Ends the launch while its channel activity still exists, then drops the activity, so the
        // one call counted for the first channel is not carried into the pass that expects none.
        launch.reset();
        Channel::ChannelSdk::ResetCurrentActivity();
    }
}

} // namespace
} // namespace Game::Testing
