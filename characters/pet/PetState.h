#pragma once

#include "framework/core/State.h"

namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class PetController;
}

namespace Game::Level::Pet {

// Base of the pet's states: the pet, the level's game manager, the timer and the tuning values,
// from the pet's own context.
class PetState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    PetController* _pet = nullptr;
    GameManager* _gameManager = nullptr;
    Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level::Pet
