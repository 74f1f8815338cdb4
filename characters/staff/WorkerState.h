#pragma once

#include "places/common/EntityState.h"

namespace Game::Core {
class Timer;
}
namespace Game::UI {
class GameView;
}

namespace Game::Level::Staff {

// Base of the state families of the workers who walk (cleaners, loaders and canteen waiters):
// the level's game manager, the timer and the game view, from the worker's own context.
class WorkerState : public EntityState {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    Core::Timer* _timer = nullptr;
    UI::GameView* _gameView = nullptr;
};

} // namespace Game::Level::Staff
