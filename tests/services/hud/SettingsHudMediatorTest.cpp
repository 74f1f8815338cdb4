/*
 * Opens the settings window over a started level and checks what its controls change and how it
 * closes. SettingsHudTest puts the view and a joystick into the level and starts recording the
 * glass event; its helpers find controls by path below the view. SettingsSwitchTest runs one test
 * body over a table of five switches, going from the default through a click to the live effect,
 * the saved string and the next opening. The remaining tests cover the texts, the contact panel
 * with its clipboard copy, and closing by button or by event.
 */
#include "services/hud/SettingsHudMediator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "channel/MainActivity.h"
#include "characters/player/Joystick.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Toggle.h"
#include "framework/core/EventManager.h"
#include "framework/sound/SoundLoaderManager.h"
#include "tests/services/hud/PlayWindowFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using UI::Hud::SettingsHudMediator;
using UI::Hud::SettingsHudView;

class SettingsHudTest : public PlayWindowFixture {
protected:
    // The joystick is in place before the level starts, and the Rocker case later reads its flag
    // through gameView. Listening starts here, before a test calls Open, so events raised during
    // the opening are recorded too.
    SettingsHudTest() {
        view = AddWindow<SettingsHudView>("SettingsHud");
        Engine::Ref<Engine::GameObject> stick = Engine::GameObject::Create("Joystick");
        gameView->Joystick = stick->AddComponent<::Joystick>();
        StartLevel();
        Listen(std::string(ConstConfig::Event_GlassState));
    }
    // Runs before the base fixture's members are destroyed, so the window is put away while
    // hudManager still exists.
    ~SettingsHudTest() override { hudManager.ClearAdditional(); }

    SettingsHudMediator* Open() { return hudManager.ShowAdditional<SettingsHudMediator>(); }
    bool IsOpen() const { return hudManager.IsAdditionalHud<SettingsHudMediator>(); }
    // Null when nothing stands at the path, so callers assert the result before reading isOn.
    Engine::Ref<Engine::Toggle> ToggleAt(const std::string& path) const {
        Engine::Ref<Engine::GameObject> object = At(*view, path);
        return object ? object->GetComponent<Engine::Toggle>() : nullptr;
    }
    // A click on the named switch: flips it when a finger could.
    bool Flip(const std::string& path) {
        // Sets the toggle directly instead of sending a tap through the event system; the three
        // checks stand in for what would stop a finger. False means that nothing was changed.
        Engine::Ref<Engine::Toggle> toggle = ToggleAt(path);
        if (!toggle || !toggle->gameObject().activeInHierarchy() || !toggle->IsInteractable()) return false;
        toggle->SetIsOn(!toggle->isOn());
        return true;
    }
    // The Off child is the picture of the off state, so it is expected to be the inverse of isOn:
    // a switch that is on by default opens with it hidden.
    bool OffFaceShown(const std::string& path) const { return Shown(*view, path + "/Off"); }
    static Engine::Ref<SoundLoaderManager> Sound() { return SoundLoaderManager::Instance(); }

    Engine::Ref<SettingsHudView> view;
};

// Each switch: its path, its saved key and default, and what turning it from its default does.
struct SwitchCase {
    // Selects the branch in Effect as well as naming the case. A new row needs its own branch
    // there, because an unknown name falls through to the glass event.
    const char* name;
    const char* path;
    const char* key;
    bool byDefault;
};

// Readable case names in the test list.
void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsSwitchTest : public SettingsHudTest, public testing::WithParamInterface<SwitchCase> {
protected:
    // The effect a switch has, as the game reads it.
    bool Effect() {
        const std::string name = GetParam().name;
        if (name == "Sound") return Sound()->GetFxVolume() > 0.0f;
        if (name == "Music") return Sound()->GetMusicVolume() > 0.0f;
        if (name == "Haptic") return Sound()->HapticChanged;
        if (name == "Rocker") return gameView->Joystick->_showJoystick;
        // Glass has no state to read here, only the record of raised events, so this says that at
        // least one was raised since the record was last cleared.
        return !Raised(std::string(ConstConfig::Event_GlassState)).empty(); // "Glass"
    }
};

TEST_P(SettingsSwitchTest, AClickAppliesAndSavesTheSwitchAtOnce) {
    const SwitchCase& c = GetParam();
    Open();
    ASSERT_TRUE(ToggleAt(c.path));
    EXPECT_EQ(ToggleAt(c.path)->isOn(), c.byDefault) << "shows the saved default";
    EXPECT_EQ(OffFaceShown(c.path), !c.byDefault);

    Raised(std::string(ConstConfig::Event_GlassState)).clear(); // the opening may show the saved value
    ASSERT_TRUE(Flip(c.path));
    // Saved as text: Sound starts on, so its click must save "False"; Haptic starts off, so its
    // click must save "True".
    EXPECT_EQ(Engine::PlayerPrefs::GetString(c.key), c.byDefault ? "False" : "True");
    EXPECT_EQ(OffFaceShown(c.path), c.byDefault);
    // Glass is counted instead of read through Effect, so that one click raising the event twice
    // would fail.
    if (std::string(c.name) != "Glass")
        EXPECT_EQ(Effect(), !c.byDefault);
    else
        EXPECT_EQ(Raised(std::string(ConstConfig::Event_GlassState)).size(), 1u);

    Engine::PlayerPrefs::Close(); // a kill: only what reached the disk is left
    Engine::PlayerPrefs::Open(dataFolder.path());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(c.key), c.byDefault ? "False" : "True");

    // Closing and opening again makes the window take its state from the reopened prefs.
    hudManager.HideAdditional<SettingsHudMediator>();
    Open();
    EXPECT_EQ(ToggleAt(c.path)->isOn(), !c.byDefault) << "the next opening shows the saved value";
}

INSTANTIATE_TEST_SUITE_P(Switches, SettingsSwitchTest,
                         testing::Values(SwitchCase{"Sound", "Setting/Sound/Toggle", "Key_Sound", true},
                                         SwitchCase{"Music", "Setting/Music/Toggle", "Key_Music", true},
                                         SwitchCase{"Haptic", "Setting/Haptic/Toggle", "Key_Haptic", false},
                                         SwitchCase{"Glass", "Setting/Glass/Toggle", "Key_Glass", false},
                                         SwitchCase{"Rocker", "Setting/Rocker/Toggle", "Key_Rocker", true}),
                         [](const testing::TestParamInfo<SwitchCase>& info) {
                             // Becomes part of the test's name, so it must be unique in the table
                             // and hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(SettingsHudTest, OpeningShowsVersionDeviceAndALoginButtonThatDoesNothingWithoutALogin) {
    Open();
    EXPECT_FALSE(TextAt(*view, "Bottom/Version").empty());
    EXPECT_FALSE(TextAt(*view, "Bottom/DeviceId").empty());
    EXPECT_EQ(TextAt(*view, "Setting/LoginButton/Label"), "登录");
    EXPECT_EQ(TextAt(*view, "Setting/User"), "");
    // With no login there is nothing to leave, so the press must not close the window.
    ASSERT_TRUE(Press(*view, "Setting/LoginButton"));
    EXPECT_TRUE(IsOpen());
}

TEST_F(SettingsHudTest, ACopyClosesTheContactPanelShowsTheSwitchesAndTellsThePlayer) {
    Open();
    ASSERT_TRUE(Press(*view, "Setting/LinkButton"));
    EXPECT_TRUE(Shown(*view, "Link"));
    EXPECT_FALSE(Shown(*view, "Setting"));
    EXPECT_EQ(TextAt(*view, "Link/Phone"), config.KF_Phone);
    EXPECT_EQ(TextAt(*view, "Link/QQ"), config.QQ_Number);

    ASSERT_TRUE(Press(*view, "Link/CopyQQButton"));
    EXPECT_EQ(Channel::MainActivity::Clipboard(), config.QQ_Number);
    EXPECT_FALSE(Shown(*view, "Link"));
    EXPECT_TRUE(Shown(*view, "Setting"));
    EXPECT_EQ(ToastLines(), std::vector<std::string>{"已复制"});
}

TEST_F(SettingsHudTest, ClosingHidesTheContactPanelFirstThenAnimatesOutAndKeepsTheHoldFlag) {
    // Set before the opening, so a change made by either opening or closing would show in the
    // check at the end.
    manager->IsPanelHoldProgress = true;
    Open();
    RunSeconds(0.8f);
    ASSERT_TRUE(Press(*view, "Setting/LinkButton"));
    ASSERT_TRUE(Press(*view, "Top/CloseButton"));
    EXPECT_FALSE(Shown(*view, "Link")) << "the contact panel goes first";
    EXPECT_TRUE(IsOpen()) << "closing animates";
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(manager->IsPanelHoldProgress) << "settings leaves the hold alone";
    // A fade-out that left the groups transparent would carry over into the next opening of the
    // same view.
    for (const auto& group : view->canvasGroups)
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(SettingsHudTest, APanelStateEventClosesIt) {
    Open();
    Events::EventManager::Instance().dispacthEvent(ConstConfig::Event_UiPanelState, 0);
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace Game::Testing
