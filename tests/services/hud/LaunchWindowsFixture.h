/*
 * Builds the three launch windows out of plain objects, so tests can drive them without scene
 * files. The constructor makes the game view, then the window views with their widgets, lists
 * those views in the game view and installs everything into a root context. Tests open windows
 * through hudManager and read the results from the same widgets through loading, splash and
 * affirm. The destructor empties the manager and the main-thread queue before any member goes
 * away.
 */
#pragma once

#include <string>

#include "data/config/GameConfig.h"
#include "data/config/GameUIConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "flow/GameView.h"
#include "framework/ui/HudManager.h"
#include "services/hud/AffirmHudView.h"
#include "services/hud/LoadingHudView.h"
#include "services/hud/SplashScreenHudView.h"
#include "tests/support/PlayTest.h"

namespace Game::Testing {

// The start scene's game view with the launch's three window views (inactive, as in the scene)
// and their widgets, and a root context holding what the windows are injected with.
class LaunchWindowsFixture : public TestSupport::EngineTest {
protected:
    LaunchWindowsFixture() {
        Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Game");
        gameView = root->AddComponent<Game::UI::GameView>();
        loading = MakeLoadingView();
        splash = MakeSplashView();
        affirm = MakeAffirmView();
        // The list is filled before the game view is handed to the context, so the windows are in
        // place when installation runs.
        gameView->Huds = {loading, splash, affirm};
        context.Install(injector, hudManager, *gameView, config, uiConfig);
        // Comes last, after Install has received all the objects that the windows are injected
        // with.
        context.ApplyInstall();
    }
    ~LaunchWindowsFixture() override {
        // This body runs while all members are still alive. The windows are cleared first and the
        // queue is drained after that, so work that the clearing puts in the queue runs here and
        // not in the next test.
        hudManager.ClearAdditional();
        Engine::MainThreadQueue::Drain();
    }

    template <class T> static Engine::Ref<T> Widget(const std::string& name, Engine::Transform& parent) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        // Parents the widget to the view's object, which makes each window one hierarchy, as a
        // scene would hold it.
        object->transform().SetParent(&parent);
        return object->AddComponent<T>();
    }
    template <class TView> static Engine::Ref<TView> MakeView(const std::string& name) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        // Switched off before the view component is added, so the component joins an object that
        // is already inactive.
        object->SetActive(false);
        return object->AddComponent<TView>();
    }

    static Engine::Ref<Game::UI::Hud::LoadingHudView> MakeLoadingView() {
        auto view = MakeView<Game::UI::Hud::LoadingHudView>("LoadingHud");
        Engine::Transform& at = view->gameObject().transform();
        view->_fillBarImage = Widget<Engine::Image>("FillBar", at);
        view->_fillBarImageText = Widget<Engine::Text>("Percent", at);
        view->_loadingTipText = Widget<Engine::Text>("Tip", at);
        // The hint refers to a game object and not to a component, so the object that carries the
        // image is stored.
        view->_hint = &Widget<Engine::Image>("Hint", at)->gameObject();
        return view;
    }
    static Engine::Ref<Game::UI::Hud::SplashScreenHudView> MakeSplashView() {
        auto view = MakeView<Game::UI::Hud::SplashScreenHudView>("SplashScreenHud");
        Engine::Transform& at = view->gameObject().transform();
        view->_icon = Widget<Engine::Image>("Icon", at);
        view->_fillBarImage = Widget<Engine::Image>("FillBar", at);
        view->_fillBarImageText = Widget<Engine::Text>("Percent", at);
        view->_appVersionText = Widget<Engine::Text>("Version", at);
        view->_deviceIDText = Widget<Engine::Text>("DeviceID", at);
        return view;
    }
    static Engine::Ref<Game::UI::Hud::AffirmHudView> MakeAffirmView() {
        auto view = MakeView<Game::UI::Hud::AffirmHudView>("AffirmHud");
        Engine::Transform& at = view->gameObject().transform();
        view->_titleText = Widget<Engine::Text>("Title", at);
        view->_msgText = Widget<Engine::Text>("Msg", at);
        view->_affirmButton = Widget<Engine::Button>("Affirm", at);
        view->_cancelButton = Widget<Engine::Button>("Cancel", at);
        return view;
    }

    // Declaration order matters here: injector is constructed from context, so context has to stay
    // above it. Destruction runs the other way round, so the view references are released first
    // and context last.
    Injection::Context context;
    Injection::Injector injector{context};
    Game::Managers::HudManager hudManager;
    Game::Config::GameConfig config;
    Game::Config::GameUIConfig uiConfig;
    Engine::Ref<Game::UI::GameView> gameView;
    Engine::Ref<Game::UI::Hud::LoadingHudView> loading;
    Engine::Ref<Game::UI::Hud::SplashScreenHudView> splash;
    Engine::Ref<Game::UI::Hud::AffirmHudView> affirm;
};

} // namespace Game::Testing
