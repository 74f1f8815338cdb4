#pragma once

#include "characters/cash/CashFlyToPositionState.h"

namespace Game::Level {

// A pack falling onto its pile (one per pack, reused for every pile flight of that pack).
class CashFlyToPileState : public CashFlyToPositionState {
public:
    explicit CashFlyToPileState(Engine::Vector3 endPosition) : CashFlyToPositionState(endPosition) {
        IsFlyToRemove = false;
    }
};

} // namespace Game::Level
