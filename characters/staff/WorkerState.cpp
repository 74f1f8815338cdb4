/*
 * Adds the timer and the game view to the fields that EntityState already injects.
 */
#include "characters/staff/WorkerState.h"

#include "flow/GameView.h"
#include "framework/core/Timer.h"

namespace Game::Level::Staff {

Injection::InjectFieldList WorkerState::InjectFields() const {
    return Injection::Inject<&WorkerState::_timer, &WorkerState::_gameView>(EntityState::InjectFields());
}

} // namespace Game::Level::Staff
