#include "characters/guests/UnitState.h"

#include "characters/common/UnitController.h"
#include "framework/core/Timer.h"
#include "framework/flow/GameManager.h"

namespace Game::Level::Unit {

Injection::InjectFieldList UnitState::InjectFields() const {
    return Injection::Inject<&UnitState::_unit, &UnitState::_gameManager, &UnitState::_timer>(
        State::InjectFields());
}

} // namespace Game::Level::Unit
