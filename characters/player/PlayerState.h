#pragma once

#include "framework/core/Inject.h"
#include "framework/core/State.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
class Timer;
}
namespace Game::Managers {
class HudManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level {
class PlayerController;
}

namespace Game::Level::Player {

// Base of the player's states: each switch makes a new state, injected from the player's
// context with the player, the window manager, the game view (its joystick), the game clock,
// the level and the tuning values.
class PlayerState : public Core::State {
public:
    void Initialize() override {}
    void Dispose() override {}

    Injection::InjectFieldList InjectFields() const override;

protected:
    // The joystick is touched (a finger, or a held scripted stick).
    bool IsJoystickTouched() const;
    // The number of goods the player carries (the poses depend on it).
    int CarriedCount() const;
    void SwitchToIdle();
    void SwitchToWalk();

    PlayerController* _player = nullptr;
    Managers::HudManager* _hudManager = nullptr;
    UI::GameView* _gameView = nullptr;
    Core::Timer* _timer = nullptr;
    GameManager* _gameManager = nullptr;
    Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level::Player
