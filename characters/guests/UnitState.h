#pragma once

#include "framework/core/State.h"

namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
}

namespace Game::Level {
class UnitController;
}

namespace Game::Level::Unit {

// Base of the walking characters' states: the unit, the level's game manager and the timer,
// from the unit's own context.
class UnitState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    UnitController* _unit = nullptr;
    GameManager* _gameManager = nullptr;
    Core::Timer* _timer = nullptr;
};

} // namespace Game::Level::Unit
