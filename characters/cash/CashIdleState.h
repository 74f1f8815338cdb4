#pragma once

#include "characters/cash/CashState.h"

namespace Game::Level {

// The pack lies still (on its pile, or released to the pool).
class CashIdleState : public CashState {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Game::Level
