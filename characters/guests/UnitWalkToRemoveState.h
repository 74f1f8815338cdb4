#pragma once

#include "characters/guests/UnitWalkState.h"

namespace Game::Level::Unit {

// Walks the unit to its removal point; on arrival it raises the unit's ON_REMOVE.
class UnitWalkToRemoveState : public UnitWalkState {
public:
    using UnitWalkState::UnitWalkState;

protected:
    void OnArrived() override;
};

} // namespace Game::Level::Unit
