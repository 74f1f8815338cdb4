#pragma once

#include <memory>

#include "framework/flow/GameManagerHooks.h"
#include "framework/flow/LevelModules.h"
#include "framework/flow/states/GameState.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game::Config {
class GameConfig;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Core {
class Timer;
}
class LevelView;

namespace Game {
class GameManager;
}

namespace Game::States {

// Plays the loaded hotel: builds the level's game manager, hands it to the services hub,
// applies the saved sound switches and builds the level's modules. Leaving it tears the
// level down; the root context and everything saved survive.
class GamePlayState : public GameState {
public:
    GamePlayState();
    ~GamePlayState() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    // The game manager's view of the live services (the camera is not built yet).
    static GameManagerHooks LevelHooks();
    void InitLevelModules();
    // The headless status line shows the hotel, its level, the purse, the pearls, the stored
    // map income and the guests.
    void ShowStatus();
    void DisposeLevelModules();
    // The services hub's one-second work, while the level is played.
    void OnOneSecond();

    GameManager* Manager() const { return _gameManager.get(); }
    const Level::LevelModules& Modules() const { return _levelModules; }

private:
    Injection::Injector* _injector = nullptr;
    Injection::Context* _context = nullptr;
    Game::UI::GameView* _gameView = nullptr;
    Game::Managers::HudManager* _hudManager = nullptr;
    Game::Config::GameConfig* _config = nullptr;
    LevelView* _levelView = nullptr;
    Game::Core::Timer* _timer = nullptr;

    std::unique_ptr<GameManager> _gameManager;
    Level::LevelModules _levelModules;
};

} // namespace Game::States
