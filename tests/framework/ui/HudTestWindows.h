/*
 * Supplies the windows, guide mask and scene that the window tests share. A HudFixture builds a
 * world with three inactive views, lists them in a game view and installs the manager in a
 * context; a test then opens mediators by type. Each mediator records its showing, hiding and
 * destruction in a log owned by the test, which must outlive every mediator. Show starts the
 * panel-state listener and Hide stops it, so the two have to be paired.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "flow/GameView.h"
#include "framework/ui/BaseHud.h"
#include "framework/ui/HudManager.h"
#include "framework/ui/IGuideMask.h"
#include "framework/ui/Mediator.h"
#include "framework/ui/PanelStateListener.h"

namespace Game::Testing {

using Log = std::vector<std::string>;

// Window views: they only count their activations.
class WindowAView : public Game::UI::Hud::BaseHud {
public:
    Game::UI::Hud::PanelType _panelType = Game::UI::Hud::PanelType::None;
    int enables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override {}
};
class WindowBView : public WindowAView {};
class WindowCView : public WindowAView {};

// A window that logs what happens to it, reads its injected manager in Show and, when its view
// carries a panel type, closes itself on "Event_UiPanelState".
template <class TView> class LoggingMediator : public Game::Core::UI::Mediator<TView> {
public:
    LoggingMediator(Log* log, std::string name) : _log(log), _name(std::move(name)) {}
    // Writing from the destructor lets tests tell when a closed window is really freed, as opposed
    // to hidden.
    ~LoggingMediator() override { _log->push_back(_name + " released"); }

    void Show() override {
        _log->push_back(_name + " show" +
                        (this->View()->GetGameObject().activeSelf() ? " (view active)" : "") +
                        (_hudManager != nullptr ? " (injected)" : ""));
        // The throw comes after the log line and before Listen, so a failed Show leaves a trace in
        // the log but no subscription.
        if (failShow) throw std::runtime_error("show failed");
        // Both callbacks capture this, so Hide must stop the listener before the mediator is
        // freed.
        _panelState.Listen(
            this, [this] { return this->View()->_panelType; }, [this] { CloseSelf(); });
    }
    void Hide() override {
        _log->push_back(_name + " hide");
        _panelState.Stop();
    }
    // The template can't name the concrete window type that HideAdditional needs, so each window
    // supplies the call. AChildMediator inherits A's version, which closes every open window of
    // kind A, subclasses included.
    virtual void CloseSelf() = 0;

    Injection::InjectFieldList InjectFields() const override {
        return Injection::Inject<&LoggingMediator::_hudManager>();
    }

    // Each view type gets its own copy of this flag, so setting it through AMediator affects the
    // windows over WindowAView and leaves B and C alone.
    static inline bool failShow = false;

protected:
    Log* _log;
    std::string _name;
    // Null until injection fills it through the list above; Show reports which of the two it
    // found.
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::UI::Hud::PanelStateListener _panelState;
};

class AMediator : public LoggingMediator<WindowAView> {
public:
    using LoggingMediator::LoggingMediator;
    void CloseSelf() override { _hudManager->HideAdditional<AMediator>(); }
};
class AChildMediator : public AMediator {
public:
    using AMediator::AMediator;
};
class BMediator : public LoggingMediator<WindowBView> {
public:
    using LoggingMediator::LoggingMediator;
    void CloseSelf() override { _hudManager->HideAdditional<BMediator>(); }
};
class CMediator : public LoggingMediator<WindowCView> {
public:
    using LoggingMediator::LoggingMediator;
    void CloseSelf() override { _hudManager->HideAdditional<CMediator>(); }
};

// The guide mask as the window manager sees it.
class FakeGuideMask : public Engine::MonoBehaviour, public Game::UI::Hud::IGuideMask {
public:
    Log* log = nullptr;
    bool showing = false;
    bool IsGuidIng() const override { return showing; }
    void CloseGuideMask() override {
        // Cleared so that the next window to open finds no showing mask and doesn't close it
        // again.
        showing = false;
        log->push_back("mask closed");
    }
};

// The start scene's game view with three window views (inactive, as in the scene), and a
// root context holding the injector, the window manager and the game view.
class HudFixture {
public:
    HudFixture() {
        Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("GameView");
        gameView = root->AddComponent<Game::UI::GameView>();
        a = MakeView<WindowAView>("A");
        b = MakeView<WindowBView>("B");
        c = MakeView<WindowCView>("C");
        // The views have to be listed before the context is applied and a window is opened, since
        // a window whose view is not listed can't be shown.
        gameView->Huds = {a, b, c};
        context.Install(injector, hudManager, *gameView);
        context.ApplyInstall();
    }

    template <class TView> Engine::Ref<TView> MakeView(const std::string& name) {
        Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(name);
        // Deactivating the object before adding the view keeps OnEnable from running now, so
        // enables starts at 0 and counts only openings.
        object->SetActive(false);
        return object->AddComponent<TView>();
    }

    // Declared first, so it exists before the constructor creates objects and is destroyed after
    // the manager and the view references.
    Engine::World world;
    Injection::Context context;
    Injection::Injector injector{context};
    Game::Managers::HudManager hudManager;
    Engine::Ref<Game::UI::GameView> gameView;
    Engine::Ref<WindowAView> a;
    Engine::Ref<WindowBView> b;
    Engine::Ref<WindowCView> c;
};

} // namespace Game::Testing
