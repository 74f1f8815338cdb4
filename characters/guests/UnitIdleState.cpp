#include "characters/guests/UnitIdleState.h"

#include "characters/common/UnitController.h"

namespace Game::Level::Unit {

void UnitIdleState::Initialize() {
    _unit->IsIdle = true;
}

} // namespace Game::Level::Unit
