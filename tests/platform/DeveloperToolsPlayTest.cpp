// The developer panel in a real launch: opened through the services hub as the HUD's developer
// button opens it, on a device the settings list and on one they do not.
#include "characters/player/Joystick.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemInfo.h"
#include "engine/files/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "flow/GameManager.h"
#include "flow/GameStartBehaviour.h"
#include "flow/GameView.h"
#include "platform/connect/NetConnectSceneManager.h"
#include "platform/developer/DeveloperHudMediator.h"
#include "services/LoadResourceController.h"
#include "tests/support/GameLaunch.h"
#include "tests/support/PlayTest.h"

#include <gtest/gtest.h>

namespace {

using Game::Config::StarType;
using Game::UI::Hud::DeveloperHudMediator;
using Game::UI::Hud::DeveloperHudView;
using TestSupport::HotelLaunch;

// Every test starts with hotel 1 already in play and works on its own temporary data folder.
class DeveloperToolsPlayTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use the launch
    // without checking it again.
    void SetUp() override {
        ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
    }
    // The file goes first and the reload second: reloading while it still existed would keep this
    // device listed for the next test. The members are still alive here, so the path is valid.
    void TearDown() override {
        std::filesystem::remove(data.path() / Engine::Settings::FileName);
        Engine::Settings::Reload();
    }

    // Call it before OpenPanel, so that the panel finds the device listed when it opens. A failed
    // write leaves only this helper, not the calling test.
    void ListThisDevice() {
        const std::string id = Engine::SystemInfo::deviceUniqueIdentifier();
        ASSERT_TRUE(Engine::Files::WriteText(data.path() / Engine::Settings::FileName,
                                             R"({"developerDevicesID": [")" + id + R"("]})"));
        Engine::Settings::Reload();
    }
    DeveloperHudMediator* OpenPanel() { return HotelLaunch::Hub().OpenWindow<DeveloperHudMediator>(); }
    // A missing button counts as not shown, and so does an active button under an inactive parent.
    static bool Shown(const Engine::Ref<Engine::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    }
    // A missing game view or joystick also reads as not enabled.
    bool JoystickEnabled() const {
        const Game::UI::GameView* view = HotelLaunch::Hub().mGameView;
        return view != nullptr && view->Joystick && view->Joystick->enabled();
    }

    // Declared before the launch because the launch is built from its path. Destruction runs in
    // reverse, so the folder outlives the game that uses it.
    TestSupport::TempDataFolder data;
    HotelLaunch launch{data.path()};
};

TEST_F(DeveloperToolsPlayTest, AListedDevicesPanelEditsLevelAndStarsAndRaisesBothEvents) {
    ListThisDevice();
    Game::GameManager& manager = launch.Manager();
    std::vector<int> progress, levels;
    // The handlers hold references to the two local vectors, so they must be cleared before the
    // test body returns.
    manager.PROGRESS_CHANGED += {this, [&](int stars) { progress.push_back(stars); }};
    manager.LEVEL_CHANGED += {this, [&](int level) { levels.push_back(level); }};
    Game::Domain::GameModel& model = *manager.Model;
    // Both counts are read before the panel opens; the checks below compare against them rather
    // than against fixed numbers.
    const int buildStars = model.LoadStar(StarType::Build);
    const int stars = model.LoadStar(StarType::None);

    DeveloperHudMediator* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    DeveloperHudView& view = *panel->View();
    EXPECT_TRUE(Shown(view._addCashButton) && Shown(view._addDiamondButton) && Shown(view._addGoldButton) &&
                Shown(view._resetButton));
    EXPECT_FALSE(JoystickEnabled());
    EXPECT_EQ(view._lvlText->text, "当前等级 1");
    EXPECT_EQ(view._lvlMinText->text, "1");
    EXPECT_EQ(view._lvlMaxText->text, std::to_string(manager.MaxLevels()));

    view._lvlSlider->SetValue(2.0f);
    view._progressSlider->SetValue(static_cast<float>(stars + 3));
    EXPECT_EQ(view._progressText->text, "当前进度 " + std::to_string(stars + 3));
    // The release is what the test expects to save the slider values. If the total was 5 and the
    // build stars 2, the slider stands at 8, the total becomes 8 and the build stars become 5:
    // both rise by the same 3.
    view.OnPointerUp({});

    EXPECT_EQ(model.LoadLvl(0), 2);
    EXPECT_EQ(model.LoadStar(StarType::None), stars + 3);
    EXPECT_EQ(model.LoadStar(StarType::Build), buildStars + 3);
    EXPECT_EQ(levels, std::vector<int>{2});
    // The progress event carries the build stars, not the total shown on the slider.
    EXPECT_EQ(progress, std::vector<int>{buildStars + 3});

    // A release without a change saves the same values again and tells everyone again.
    view.OnPointerUp({});
    // The slider now equals the stored total, so the difference is 0 and the stars stay put while
    // the level event is raised a second time.
    EXPECT_EQ(model.LoadStar(StarType::None), stars + 3);
    EXPECT_EQ(levels.size(), 2u);

    const int cash = model.Cash();
    const int pearls = model.Pearl();
    view._addCashButton->onClick.Invoke();
    view._addDiamondButton->onClick.Invoke();
    EXPECT_EQ(model.Cash(), cash + DeveloperHudMediator::_cash);
    EXPECT_EQ(model.Pearl(), pearls + DeveloperHudMediator::_diamond);

    view._closeButton->onClick.Invoke();
    EXPECT_FALSE(HotelLaunch::Hub().IsWindowOpen<DeveloperHudMediator>());
    EXPECT_TRUE(JoystickEnabled());
    // The launch lives until the fixture is destroyed, longer than the vectors, so no handler may
    // stay behind to write to them.
    manager.PROGRESS_CHANGED.Clear();
    manager.LEVEL_CHANGED.Clear();
}

TEST_F(DeveloperToolsPlayTest, OnAPlainDeviceThePanelOffersNothingAndClosesItself) {
    Game::Domain::GameModel& model = *launch.Manager().Model;
    const int level = model.LoadLvl(0);
    // ListThisDevice is not called, yet the panel still opens; it must show no buttons and then
    // close without a click.
    DeveloperHudMediator* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const DeveloperHudView& view = *panel->View();
    EXPECT_FALSE(panel->IsDeveloperDevice());
    EXPECT_FALSE(Shown(view._addCashButton) || Shown(view._addDiamondButton) || Shown(view._addGoldButton) ||
                 Shown(view._resetButton) || Shown(view._loadGameplayButton));
    ASSERT_TRUE(launch.RunUntil([] { return !HotelLaunch::Hub().IsWindowOpen<DeveloperHudMediator>(); }, 3));
    EXPECT_TRUE(JoystickEnabled());
    EXPECT_EQ(model.LoadLvl(0), level);
}

TEST_F(DeveloperToolsPlayTest, TheProgressBoundNeverLiesBelowTheStoredStars) {
    ListThisDevice();
    Game::Domain::GameModel& model = *launch.Manager().Model;
    const int maxProgress = launch.Manager().MaxProgress(model.LoadLvl(0));
    // SaveStar adds to the stored total, so it is given the difference. With a bound of 10 and 4
    // stars stored it gets 13, which makes 17.
    model.SaveStar(maxProgress + 7 - model.LoadStar(StarType::None));
    DeveloperHudMediator* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    DeveloperHudView& view = *panel->View();
    // In that example the slider's maximum must be 17, not 10. A slider held at 10 would lower the
    // stored stars on the release below.
    EXPECT_EQ(view._progressSlider->maxValue, static_cast<float>(maxProgress + 7));
    view.OnPointerUp({});
    EXPECT_EQ(model.LoadStar(StarType::None), maxProgress + 7);
}

TEST_F(DeveloperToolsPlayTest, AResetCopiesTheSaveBesideItselfAndTheGameStartsOverIntoPlay) {
    ListThisDevice();
    DeveloperHudMediator* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // The added cash makes the old save richer than a new one, so the comparison after the reset
    // can tell them apart.
    panel->View()->_addCashButton->onClick.Invoke();
    const int richCash = launch.Manager().Model->Cash();
    panel->View()->_resetButton->onClick.Invoke();

    EXPECT_TRUE(Engine::Files::Exists(data.path() / DeveloperHudMediator::ResetBackupFile));
    // Waits first for play to stop. Without this the next wait would be met at once by the hotel
    // that is still running.
    ASSERT_TRUE(launch.RunUntil([&] { return !launch.PlayingHotel(1); }, 5));
    ASSERT_TRUE(launch.RunUntil([&] { return launch.PlayingHotel(1); }));
    EXPECT_LT(launch.Manager().Model->Cash(), richCash) << "the save starts afresh";
    // The launch's persistent objects are reused, not made twice.
    EXPECT_EQ(Engine::SceneObject::FindObjectsOfType<Game::GameStartBehaviour>().size(), 1u);
    EXPECT_EQ(Engine::SceneObject::FindObjectsOfType<NetConnectSceneManager>(true).size(), 1u);
}

} // namespace
