#pragma once

#include "characters/cash/CashFlyToPositionState.h"

namespace Game::Level {

// A payment coin: from the player to the place being paid, where it vanishes.
class CashFlyToRemoveState : public CashFlyToPositionState {
public:
    explicit CashFlyToRemoveState(Engine::Vector3 endPosition) : CashFlyToPositionState(endPosition) {
        IsFlyToRemove = true;
    }
};

} // namespace Game::Level
