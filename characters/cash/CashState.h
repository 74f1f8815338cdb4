#pragma once

#include "framework/core/Inject.h"
#include "framework/core/State.h"

namespace Game {
class GameManager;
}
namespace Game::Core {
class Timer;
}

namespace Game::Level {

class CashController;

// Base of a pack's flight states: they work on the pack, the game clock and the level.
class CashState : public Core::State {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    CashController* _cash = nullptr;
    Core::Timer* _timer = nullptr;
    GameManager* _gameManager = nullptr;
};

} // namespace Game::Level
