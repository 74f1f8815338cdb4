#pragma once

#include "framework/core/State.h"

class LevelView;

namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level {
class RunBrotherController;
}

namespace Game::Level::RunBrother::RunBrotherStates {

// Base of the courier's states: the courier, the level's game manager, the timer and the tuning
// values from the courier's own context; the level view and the game view when the level has
// them (bare test levels may not).
class RunBrotherState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    ::LevelView* LevelViewOrNull() const;
    UI::GameView* GameViewOrNull() const;

    RunBrotherController* _run = nullptr;
    GameManager* _gameManager = nullptr;
    Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level::RunBrother::RunBrotherStates
