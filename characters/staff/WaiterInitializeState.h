#pragma once

#include "characters/staff/WaiterState.h"

namespace Game::Level::Waiter {

// Picks the waiter's first state: bought (and its area bought), offered, or hidden.
class WaiterInitializeState : public WaiterState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Waiter
