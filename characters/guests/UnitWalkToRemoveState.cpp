#include "characters/guests/UnitWalkToRemoveState.h"

#include "characters/common/UnitController.h"

namespace Game::Level::Unit {

void UnitWalkToRemoveState::OnArrived() {
    _unit->FireRemove();
}

} // namespace Game::Level::Unit
