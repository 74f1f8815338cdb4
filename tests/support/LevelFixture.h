#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/Timer.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "flow/states/GameState.h"
#include "framework/ui/HudManager.h"
#include "tests/support/GameManagerFixture.h"

namespace Game::Testing {

// Calls the game's timer from the frame loop, as the start behaviour does.
class TimerDriver : public Engine::MonoBehaviour {
public:
    Core::Timer* timer = nullptr;
    void Update() override {
        if (timer) timer->Update();
    }
};

// A level without a scene file: a fresh world on the virtual clock, a game manager on the
// fixture's preferences and tables, the timer driven every frame, the root context holding
// what the level modules and place controllers are injected with (the game manager, timer,
// configuration, game view, level view, window manager, the context and its injector).
class LevelFixture : public GameManagerFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game manager (after the test has loaded its tables) and the root context.
    void StartLevel();
    void RunFrames(int frames);
    // Runs frames until the predicate holds; false when the budget ran out first.
    bool RunUntil(int frames, const std::function<bool()>& predicate);
    float Seconds() const;

    std::unique_ptr<Engine::World> world;
    std::unique_ptr<GameManager> manager;
    std::unique_ptr<Core::Timer> timer;
    std::unique_ptr<Managers::HudManager> hudManager;
    std::unique_ptr<Injection::Context> context;
    std::unique_ptr<Injection::Injector> injector;
    // What the game's first states install beside the level: windows take both.
    std::unique_ptr<States::GameStateManager> stateManager = std::make_unique<States::GameStateManager>();
    Engine::Ref<UI::GameView> gameView;
    Engine::Ref<LevelView> levelView;
    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Ref<Engine::GameObject> levelObject;
    int frames = 0;
};

} // namespace Game::Testing
