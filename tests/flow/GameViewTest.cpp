/*
 * Follows the game view from waking to what it changes elsewhere: the hub's static flags, the
 * sound manager, the 3DShow stage, the screen orientation and the HUD background's fitter. Adding
 * the component to an active object wakes it at once. Tests that need fields set first therefore
 * add it to an inactive object and activate that afterwards, or load the whole object from scene
 * JSON. Hub, screen and settings state is static and shared between tests, so the fixture restores
 * part of it and the tests set up other parts themselves.
 */
#include "flow/GameView.h"

#include <gtest/gtest.h>

#include "characters/common/UnitViewComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/device/Settings.h"
#include "engine/files/Files.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/WorldComponents.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "flow/FlowComponents.h"
#include "flow/LevelView.h"
#include "framework/sound/SoundLoaderManager.h"
#include "progression/ProgressionComponents.h"
#include "services/LoadResourceController.h"
#include "tests/engine/files/TempFolder.h"
#include "tests/framework/ui/HudTestWindows.h"

namespace Game::UI {
namespace {

using Hub = Game::LoadResourceController;

// Rows fill this by position, so the field order must match the columns of the case table.
struct Switches {
    bool IsTestPattern, IsCloseBeginTween, IsGuidPattern, IsAutoPop, IsCloseAds, IsHotFix;
};
// Keeps the order of Switches, so a flag stands in the same column as the switch that drives it.
struct HubFlags {
    bool IsTestPattern, IsBeginTween, IsGuidPattern, IsAutoPop, IsCloseAds, IsHotFixPattern;
};
// One row of switches in and flags out. In "class defaults" only IsHotFix is ticked, so
// IsHotFixPattern is false, the other inverted flags are true and the test flag stays false.
struct SwitchCase {
    const char* name;
    Switches view;
    HubFlags hub;
};

// The view's switches mean "off" when ticked; the hub's flags mean "on" (the test flag is copied as is).
const SwitchCase kSwitchCases[] = {
    {"nothing ticked", {false, false, false, false, false, false}, {false, true, true, true, true, true}},
    {"class defaults", {false, false, false, false, false, true}, {false, true, true, true, true, false}},
    {"test mode", {true, false, false, false, false, true}, {true, true, true, true, true, false}},
    {"no intro flight", {false, true, false, false, false, true}, {false, false, true, true, true, false}},
    {"no guide", {false, false, true, false, false, true}, {false, true, false, true, true, false}},
    {"no auto pop", {false, false, false, true, false, true}, {false, true, true, false, true, false}},
    {"no real adverts", {false, false, false, false, true, true}, {false, true, true, true, false, false}},
    {"everything ticked", {true, true, true, true, true, true}, {true, false, false, false, false, false}},
};

// Gives each test its own world and data folder. Members are destroyed in reverse order, so the
// world goes before the folder object.
class GameViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedData = Engine::Application::persistentDataPath();
        // The path must change before the reload, because the settings file is looked up in the
        // data folder.
        Engine::Application::SetPersistentDataPath(data.Path());
        Engine::Settings::Reload();
    }
    void TearDown() override {
        Hub::IsTestPattern = false;
        Engine::Screen::width = 1080;
        Engine::Screen::height = 1920;
        Engine::Screen::orientation = Engine::ScreenOrientation::Portrait;
        // Same order as in SetUp: path first, then reload, so a device model posed by a test does
        // not stay loaded.
        Engine::Application::SetPersistentDataPath(savedData);
        Engine::Settings::Reload();
    }
    // Pretends to be another device by writing its model into the settings file and reloading. The
    // model is pasted into the JSON unescaped, so it must hold no quotes or backslashes. A failed
    // ASSERT leaves only this helper, not the calling test.
    void PoseAs(const char* model) {
        ASSERT_TRUE(
            Engine::Files::WriteText(data / Engine::Settings::FileName,
                                     std::string(R"({"device": {"deviceModel": ")") + model + R"("}})"));
        Engine::Settings::Reload();
    }

    Engine::Testing::TempFolder data;
    std::filesystem::path savedData;
    Engine::World world;
};

TEST_F(GameViewTest, SwitchesMapIntoTheHubsFlags) {
    // The view wakes here with its default switches, so each case below has to call
    // CopySwitchesToHub itself after changing them.
    Engine::Ref<GameView> view = Engine::GameObject::Create("GameView")->AddComponent<GameView>();
    for (const SwitchCase& c : kSwitchCases) {
        SCOPED_TRACE(c.name);
        view->IsTestPattern = c.view.IsTestPattern;
        view->IsCloseBeginTween = c.view.IsCloseBeginTween;
        view->IsGuidPattern = c.view.IsGuidPattern;
        view->IsAutoPop = c.view.IsAutoPop;
        view->IsCloseAds = c.view.IsCloseAds;
        view->IsHotFix = c.view.IsHotFix;
        view->CopySwitchesToHub();
        EXPECT_EQ(Hub::IsTestPattern, c.hub.IsTestPattern);
        EXPECT_EQ(Hub::IsBeginTween, c.hub.IsBeginTween);
        EXPECT_EQ(Hub::IsGuidPattern, c.hub.IsGuidPattern);
        EXPECT_EQ(Hub::IsAutoPop, c.hub.IsAutoPop);
        EXPECT_EQ(Hub::IsCloseAds, c.hub.IsCloseAds);
        EXPECT_EQ(Hub::IsHotFixPattern, c.hub.IsHotFixPattern);
    }
}

TEST_F(GameViewTest, WakingUpCopiesTheSwitchesOfTheScene) {
    Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("GameView");
    // Holds back waking, so the switch set below is in place when the view copies it.
    root->SetActive(false);
    Engine::Ref<GameView> view = root->AddComponent<GameView>();
    view->IsGuidPattern = true; // as the start scene sets it before the object wakes
    // Both flags start opposite to the expected result, so a wake that copied nothing would fail.
    Hub::IsGuidPattern = true;
    Hub::IsHotFixPattern = true;
    root->SetActive(true);
    EXPECT_FALSE(Hub::IsGuidPattern);
    EXPECT_FALSE(Hub::IsHotFixPattern) << "IsHotFix is ticked by default: scenes come from the build";
}

TEST_F(GameViewTest, WakingUpInitialisesTheSoundManagerOnTheViewsObject) {
    Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("GameView");
    root->AddComponent<GameView>();
    // Fetched only after the view has woken, since waking is what sets the manager up. ASSERT
    // guards the dereferences that follow.
    Engine::Ref<Game::SoundLoaderManager> sound = Game::SoundLoaderManager::Instance();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->cameraRef, root);
    EXPECT_EQ(sound->fxVolume, 1.0f);
}

TEST_F(GameViewTest, WakingUpCreatesTheNamed3DShowStage) {
    Engine::GameObject::Create("GameView")->AddComponent<GameView>();
    // Looked up by name because the test holds no reference to the stage the view creates.
    Engine::Ref<Engine::GameObject> stage = Engine::GameObject::Find("3DShow");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->name, "3DShow");
}

TEST_F(GameViewTest, SceneFilesSetTheViewsFields) {
    // The scene JSON names components by string, so their types must be registered before
    // Instantiate runs.
    Game::FlowComponents::Register();
    Engine::UiComponents::Register();
    // The view makes the showcase stage when it wakes: its components must be known too.
    Engine::WorldComponents::Register();
    Game::UI::Hud::RegisterProgressionComponents();
    Game::Level::RegisterUnitViewComponents(); // the offer showcase's rides
    Engine::ComponentRegistry::Register<Game::Testing::WindowAView>("TestWindowAView");
    // A "ref" names the "id" of an object, here one listed later in the same text. What arrives
    // depends on the field: Huds gets the window component, HudBG the RectTransform and
    // _unitSpawnPoint the transform.
    const char* start = R"({"name": "Game", "components": [
        {"type": "GameView", "fields": {"IsGuidPattern": true, "IsHotFix": false,
            "Players": ["Prefabs/Player1", "Prefabs/Player2"], "ChickenBlood": "Prefabs/ChickenBlood",
            "Huds": [{"ref": "settings"}], "HudBG": {"ref": "bg"}}},
        {"type": "LevelView", "fields": {"_unitSpawnPoint": {"ref": "spawn"}}}],
      "children": [
        {"name": "Settings", "id": "settings", "active": false, "components": [{"type": "TestWindowAView"}]},
        {"name": "HudBG", "id": "bg", "components": [{"type": "RectTransform"}]},
        {"name": "Spawn", "id": "spawn"}]})";
    // Must exist before Instantiate, or errors logged during loading would not be counted.
    Engine::LogCapture log;
    Engine::Ref<Engine::GameObject> root =
        Engine::Instantiate(Engine::Template::FromJson(nlohmann::ordered_json::parse(start), "Game"));
    ASSERT_TRUE(root);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    Engine::Ref<GameView> view = root->GetComponent<GameView>();
    EXPECT_TRUE(view->IsGuidPattern);
    EXPECT_FALSE(view->IsHotFix);
    ASSERT_EQ(view->Players.size(), 2u);
    EXPECT_EQ(view->Players[1].path(), "Prefabs/Player2");
    EXPECT_EQ(view->ChickenBlood.path(), "Prefabs/ChickenBlood");
    ASSERT_EQ(view->Huds.size(), 1u);
    // The Settings object is inactive in the scene, yet the reference to it must still resolve.
    EXPECT_EQ(view->Huds[0]->gameObject().name, "Settings");
    EXPECT_EQ(view->HudBG, root->transform().Find("HudBG")->GetComponent<Engine::RectTransform>());
    EXPECT_EQ(root->GetComponent<LevelView>()->UnitSpawnPoint(), root->transform().Find("Spawn"));
    // Woken from the file: the switches reached the hub.
    EXPECT_FALSE(Hub::IsGuidPattern);
    // IsHotFix is false in the JSON and the hub's flag is its inverse, hence true.
    EXPECT_TRUE(Hub::IsHotFixPattern);
}

TEST_F(GameViewTest, AllHudsListsTheViewsInOrderEveryTime) {
    Engine::Ref<GameView> view = Engine::GameObject::Create("GameView")->AddComponent<GameView>();
    // Three different window types, so the list is seen to work across classes and to keep their
    // order.
    view->Huds = {Engine::GameObject::Create("A")->AddComponent<Game::Testing::WindowAView>(),
                  Engine::GameObject::Create("B")->AddComponent<Game::Testing::WindowBView>(),
                  Engine::GameObject::Create("C")->AddComponent<Game::Testing::WindowCView>()};
    auto first = view->AllHuds();
    auto second = view->AllHuds();
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].Get(), second[i].Get());
        // Compared as IHud pointers, because a base part can sit at a different address from the
        // whole object.
        EXPECT_EQ(first[i].Get(), static_cast<Game::UI::Hud::IHud*>(view->Huds[i].Get()));
    }
}

// One device and screen with the fitter mode expected after waking. Mode None also stands for
// "portrait is forced", and the ratio is then not checked.
struct BackgroundCase {
    const char* model;
    bool testPattern;
    int width, height;
    Engine::AspectRatioFitter::AspectMode mode;
    float ratio;
};

TEST_F(GameViewTest, HudBackgroundFitsOnADeveloperIPadOtherwisePortraitIsForced) {
    using Mode = Engine::AspectRatioFitter::AspectMode;
    // Among the developer iPad rows, the wide screen lets the width lead and the tall one the
    // height. The last two rows each drop one of the two conditions, iPad or developer.
    const BackgroundCase cases[] = {
        {"iPad8,1", true, 2048, 1536, Mode::WidthControlsHeight, 1.77777f},
        {"iPad8,1", true, 1536, 2048, Mode::HeightControlsWidth, 0.5625f},
        {"iPad8,1", false, 2048, 1536, Mode::None, 1.0f}, // an iPad that is no developer device
        {"Pixel 7", true, 2048, 1536, Mode::None, 1.0f},  // a developer phone
    };
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(std::string(c.model) + (c.testPattern ? " developer " : " ") + std::to_string(c.width));
        PoseAs(c.model);
        // The hub's flag and the view's switch get the same value, so the result does not depend
        // on whether waking copies the switch before or after it handles the background.
        Hub::IsTestPattern = c.testPattern;
        Engine::Screen::width = c.width;
        Engine::Screen::height = c.height;
        // Starting in landscape makes both outcomes visible: forcing changes it to portrait,
        // leaving it alone keeps it.
        Engine::Screen::orientation = Engine::ScreenOrientation::LandscapeLeft;

        Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("GameView");
        root->SetActive(false);
        Engine::Ref<GameView> view = root->AddComponent<GameView>();
        view->IsTestPattern = c.testPattern;
        Engine::Ref<Engine::GameObject> background = Engine::GameObject::Create("HudBG");
        view->HudBG = background->AddComponent<Engine::RectTransform>();
        Engine::Ref<Engine::AspectRatioFitter> fitter = background->AddComponent<Engine::AspectRatioFitter>();
        // The view wakes only now, once HudBG is set and its fitter exists.
        root->SetActive(true);

        bool developerIPad = c.mode != Mode::None;
        EXPECT_EQ(fitter->aspectMode, c.mode);
        if (developerIPad) {
            EXPECT_FLOAT_EQ(fitter->aspectRatio, c.ratio);
        }
        EXPECT_EQ(Engine::Screen::orientation, developerIPad ? Engine::ScreenOrientation::LandscapeLeft
                                                             : Engine::ScreenOrientation::Portrait);
        // Removed at once, so the next case does not start with this round's view and background
        // still in the world.
        Engine::SceneObject::DestroyImmediate(root);
        Engine::SceneObject::DestroyImmediate(background);
    }
}

} // namespace
} // namespace Game::UI
