#pragma once

#include "characters/guests/UnitWalkState.h"

namespace Game::Level::Unit {

// Walks the unit to the level's exit point, forgetting its room area, bar and parking marks;
// on arrival it stops its agent and raises the unit's ON_REMOVE.
class UnitWalkToRemoveState : public UnitWalkState {
public:
    using UnitWalkState::UnitWalkState;

    void Initialize() override;

protected:
    void OnReachDistance() override;
};

} // namespace Game::Level::Unit
