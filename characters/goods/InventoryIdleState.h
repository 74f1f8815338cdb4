#pragma once

#include "characters/goods/InventoryState.h"

namespace Game::Level {

// The good stays where its owner put it (on a stack, a shelf or a pad).
class InventoryIdleState : public InventoryState {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Game::Level
