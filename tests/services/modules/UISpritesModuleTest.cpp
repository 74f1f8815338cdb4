/*
 * Plays sprite flights through on a started level and checks what reaches the model, the stored
 * preferences and the raised events. The fixture's constructor builds tables, level, camera, layer
 * and pools; AddModule then attaches the module to that view. Tests fire a reward, step frames at
 * 60 to the second and compare counts with values read beforehand. Pool instance counts show how
 * many sprites are in flight.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/camera/CameraController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ComponentPoolFactory.h"
#include "flow/LevelModules.h"
#include "services/modules/InterfaceComponents.h"
#include "services/modules/SpriteView.h"
#include "services/modules/UISpritesModule.h"
#include "tests/services/HubFixture.h"
#include "tests/support/HotelSceneFixture.h"

namespace Game::Testing {
namespace {

using Config::ConstConfig;
using Config::StarType;
using Level::Interface::SpriteView;
using Level::Interface::UISpritesModule;
using Level::Interface::UISpritesModuleView;

// The place tables are part of the stars a level needs; this clears what the shipped set loads.
struct PlaceTables : HotelSceneFixture {
    using GameManagerFixture::ClearTables;
    using HotelSceneFixture::LoadShippedTables;
};

// A level of hotel 1 on the shipped tables with the sprites module on the game view: the
// shipped sprite templates in pools over a screen-wide layer, the star, pass and cash
// counters at the top of the screen, and the rig's camera over the hotel.
class UISpritesModuleTest : public HubFixture {
protected:
    // The place tables feed the stars a level needs, so they are loaded before InitMaxProgress.
    // The view is complete before a test can call AddModule.
    UISpritesModuleTest() {
        PlaceTables::LoadShippedTables();
        Level::Interface::RegisterInterfaceComponents();
        StartLevel();
        manager->InitMaxProgress();
        context.Install(*manager);
        context.ApplyInstall();

        // Ten up, ten back and pitched by 45 degrees, the camera looks at the world origin, so a
        // flight fired from (0, 0, 0) starts in view.
        Engine::Ref<Engine::GameObject> rig = Engine::GameObject::Create("CameraRig");
        rig->transform().SetPosition({0.0f, 10.0f, -10.0f});
        rig->transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
        gameView->CameraController = rig->AddComponent<CameraController>();
        gameView->CameraController->Camera = rig->AddComponent<Engine::Camera>();

        Engine::Ref<Engine::GameObject> layer = Engine::GameObject::Create("Sprites");
        Engine::Ref<Engine::RectTransform> layerRect = layer->AddComponent<Engine::RectTransform>();
        layerRect->anchorMin = {0.0f, 0.0f};
        layerRect->anchorMax = {1.0f, 1.0f};
        layerRect->sizeDelta = {0.0f, 0.0f};

        view = gameView->gameObject().AddComponent<UISpritesModuleView>();
        view->_layer = layerRect;
        view->_progressSprite = Target(*layer, {300.0f, 1800.0f});
        view->_passSprite = Target(*layer, {700.0f, 1800.0f});
        view->_cashSprite = Target(*layer, {100.0f, 1850.0f});
        view->_progressSpritePool = Pool(*layer, "Star");
        view->_passSpritePool = Pool(*layer, "PassToken");
        view->_cashSpritePool = Pool(*layer, "CashIcon");
        // Baseline for Counted: the tests compare differences, so stars the level already holds do
        // not matter.
        starsBefore = Model().LoadStar(StarType::Build);
        manager->PROGRESS_CHANGED += {this, [this](int) { ++progressChanges; }};
    }
    // Modules go while the view they work on still exists. The tables are static, so rows left in
    // them would be seen by later tests in the process.
    ~UISpritesModuleTest() override {
        modules.DisposeLevelModules();
        PlaceTables::ClearTables();
    }

    // Each test picks the moment of adding: the cut-short test adds a second module after
    // disposing the first, and the punch test uses none.
    UISpritesModule& AddModule() {
        module = &modules.AddModule<UISpritesModule, UISpritesModuleView>(*gameView, injector);
        return *module;
    }
    // With both anchors at the layer's lower-left corner, anchoredPosition is a plain offset from
    // there: {300, 1800} lies 300 to the right and 1800 up.
    static Engine::Ref<Engine::RectTransform> Target(Engine::GameObject& layer, Engine::Vector2 at) {
        Engine::Ref<Engine::GameObject> icon = Engine::GameObject::Create("Target");
        icon->transform().SetParent(&layer.transform());
        Engine::Ref<Engine::RectTransform> rect = icon->AddComponent<Engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
        rect->anchoredPosition = at;
        return rect;
    }
    // Template and content are filled in while the holder is inactive; activating it last lets the
    // pool start up with both in place. Sprites go under the layer, not under the holder.
    static Engine::Ref<UI::Pool::ComponentPoolFactory> Pool(Engine::GameObject& layer, const std::string& sprite) {
        Engine::Ref<Engine::GameObject> holder = Engine::GameObject::Create(sprite + "Pool");
        holder->SetActive(false);
        Engine::Ref<UI::Pool::ComponentPoolFactory> pool = holder->AddComponent<UI::Pool::ComponentPoolFactory>();
        pool->templates = {Engine::Template("Interface/" + sprite)};
        pool->_content = &layer.transform();
        holder->SetActive(true);
        return pool;
    }
    int Counted() const { return manager->Model->LoadStar(StarType::Build) - starsBefore; }
    // A flight of n sprites lands within 1.5 s + n spawn delays.
    void RunFlight() { RunFrames(120); }

    Engine::Ref<UISpritesModuleView> view;
    Level::LevelModules modules;
    // Set by AddModule alone. Disposal does not reset it, so read it only while the module last
    // added is still installed.
    UISpritesModule* module = nullptr;
    int starsBefore = 0;
    int progressChanges = 0;
};

// The pending count is 3 before any frame has run and 0 after the landing. PROGRESS_CHANGED is
// raised once for the whole flight, not once per star.
TEST_F(UISpritesModuleTest, StarsAndPassTokensFlyToTheBarAndCountEachOnce) {
    AddModule();
    ASSERT_GT(manager->MaxProgress(manager->MaxLevels() - 1), 3);
    const int passBefore = Model().PassCardStorage().guangAll;
    manager->FireAddGameProgress({1.0f, 0.0f, 2.0f}, 3, 0);
    EXPECT_EQ(module->PendingStars(), 3);
    RunFrames(10); // all three set off, 0.05 s apart
    EXPECT_EQ(view->_progressSpritePool->CountInstances(), 3);
    EXPECT_EQ(view->_passSpritePool->CountInstances(), 3);
    RunFlight();
    EXPECT_EQ(Counted(), 3);
    EXPECT_EQ(Model().PassCardStorage().guangAll - passBefore, 3);
    EXPECT_EQ(progressChanges, 1);
    EXPECT_EQ(module->PendingStars(), 0);
    EXPECT_EQ(view->_progressSpritePool->CountInstances(), 0);
    EXPECT_EQ(view->_passSpritePool->CountInstances(), 0);
}

// Both the pool and the stored guangAll are checked, so tokens may neither fly nor be credited
// without flying.
TEST_F(UISpritesModuleTest, WithThePassIconHiddenOnlyStarsFly) {
    AddModule();
    view->_passSprite->gameObject().SetActive(false);
    const int passBefore = Model().PassCardStorage().guangAll;
    manager->FireAddGameProgress({0.0f, 0.0f, 0.0f}, 2, 0);
    RunFrames(3);
    EXPECT_EQ(view->_passSpritePool->CountInstances(), 0);
    RunFlight();
    EXPECT_EQ(Counted(), 2);
    EXPECT_EQ(Model().PassCardStorage().guangAll, passBefore);
}

TEST_F(UISpritesModuleTest, TheLastStarOfAFullLevelRaisesTheLevelInsteadOfTheProgress) {
    AddModule();
    const int level = Model().LoadLvl(0);
    // Exactly the stars still missing: with a need of 10 and 4 held, 6 are fired and the sixth
    // fills the level. There must be stars before the last one, and a level left to rise to.
    const int needed = manager->MaxProgress(level) - Model().LoadStar(StarType::None);
    ASSERT_GT(needed, 1);
    ASSERT_FALSE(manager->IsMaxLevels());
    manager->FireAddGameProgress({0.0f, 0.0f, 0.0f}, needed, 0);
    RunFrames(60); // some stars have landed, the last has not
    EXPECT_EQ(Model().LoadLvl(0), level);
    // Each star adds a spawn delay of 0.05 s, or 3 frames, so the wait grows with needed: 20 stars
    // get 60 + 60 frames here.
    RunFrames(60 + 3 * needed);
    EXPECT_EQ(Counted(), needed);
    EXPECT_EQ(Model().LoadLvl(0), level + 1);
    EXPECT_EQ(progressChanges, 0);
}

// The second flight starts 10 frames, about 0.17 s, after the first, whose stars are still on
// their way. Each flight raises its own PROGRESS_CHANGED, hence 2 events for 2 + 1 stars.
TEST_F(UISpritesModuleTest, OverlappingFlightsCountEveryStarOnce) {
    AddModule();
    manager->FireAddGameProgress({0.0f, 0.0f, 0.0f}, 2, 0);
    RunFrames(10);
    manager->FireAddGameProgress({3.0f, 0.0f, 0.0f}, 1, 0);
    RunFlight();
    EXPECT_EQ(Counted(), 3);
    EXPECT_EQ(progressChanges, 2);
    EXPECT_EQ(module->PendingStars(), 0);
}

TEST_F(UISpritesModuleTest, StarsOfAFlightCutShortCountAtTheNextLevelStart) {
    AddModule();
    manager->FireAddGameProgress({0.0f, 0.0f, 0.0f}, 3, 0);
    RunFrames(30);
    modules.DisposeLevelModules(); // the level is left mid-flight
    EXPECT_EQ(view->_progressSpritePool->CountInstances(), 0);
    // Frames run on without a module: a star credited now would be credited again from the stored
    // 3 at the next start.
    RunFlight();
    EXPECT_EQ(Counted(), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UISpritesModule::PendingStarsKey(Model().Hotel())), 3);

    // No frame runs between this call and the checks, so the stored stars are credited while the
    // module is being added, with one event for all three.
    AddModule();
    EXPECT_EQ(Counted(), 3);
    EXPECT_EQ(module->PendingStars(), 0);
    EXPECT_EQ(progressChanges, 1);
}

// An amount of 12 flies as 5 icons, giving five "one" payloads and a closing "all", six in total.
// The punch event comes once per icon and carries the award type.
TEST_F(UISpritesModuleTest, ACurrencyRewardFliesAtMostFiveIconsAndSaysAllOnce) {
    AddModule();
    Listen(std::string(ConstConfig::Event_ListenCashTwen));
    Listen(std::string(ConstConfig::Event_DateMesageIconTween));
    LoadResourceController::ShoujiTween(Config::AwardType::Cash, {500.0f, 900.0f, 0.0f}, 12);
    RunFrames(15);
    EXPECT_EQ(view->_cashSpritePool->CountInstances(), 5);
    RunFlight();
    std::vector<std::string> said;
    // any_cast throws unless the payload holds exactly a std::string; a literal raised as const
    // char* would fail here.
    for (const std::any& payload : Raised(std::string(ConstConfig::Event_ListenCashTwen)))
        said.push_back(std::any_cast<std::string>(payload));
    EXPECT_EQ(said, (std::vector<std::string>{"one", "one", "one", "one", "one", "all"}));
    const auto& punches = Raised(std::string(ConstConfig::Event_DateMesageIconTween));
    ASSERT_EQ(punches.size(), 5u);
    EXPECT_EQ(std::any_cast<Config::AwardType>(punches[0]), Config::AwardType::Cash);

    LoadResourceController::ShoujiTween(Config::AwardType::Skin, {500.0f, 900.0f, 0.0f}, 2);
    RunFlight();
    EXPECT_EQ(Raised(std::string(ConstConfig::Event_ListenCashTwen)).size(), 6u); // nothing for a skin
}

// Drives one pooled sprite directly. The checks fall after 12, 75, 81 and 93 frames, so the punch
// must come between 1.25 s and 1.35 s and the landing between 1.35 s and 1.55 s. Changing the
// animation's timing means moving these windows.
TEST_F(UISpritesModuleTest, ASpritePunchesItsIconBeforeItLandsOnIt) {
    Listen(std::string(ConstConfig::Event_DateMesageIconTween));
    Engine::Ref<SpriteView> sprite = view->_cashSpritePool->Get<SpriteView>();
    ASSERT_TRUE(sprite);
    int landed = 0;
    sprite->ON_MOVE_COMPLETE += {&landed, [&landed](SpriteView*) { ++landed; }};
    sprite->DoIntroAnimation({200.0f, 200.0f, 0.0f}, {100.0f, 1850.0f, 0.0f}, {100.0f, 100.0f, 0.0f});
    RunFrames(12); // 0.2 s: growing
    EXPECT_GT(sprite->transform().localScale().x, 1.5f);
    RunFrames(33 + 30); // 1.25 s: 0.5 s into the second move
    EXPECT_TRUE(Raised(std::string(ConstConfig::Event_DateMesageIconTween)).empty());
    RunFrames(6); // 1.35 s
    EXPECT_EQ(Raised(std::string(ConstConfig::Event_DateMesageIconTween)).size(), 1u);
    EXPECT_EQ(landed, 0);
    RunFrames(12); // 1.55 s
    EXPECT_EQ(landed, 1);
    EXPECT_FLOAT_EQ(sprite->_rectTransform->anchoredPosition.y, 1850.0f);
    EXPECT_FLOAT_EQ(sprite->transform().localScale().x, 1.0f);
}

} // namespace
} // namespace Game::Testing
