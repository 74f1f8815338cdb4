#pragma once

#include "characters/guests/UnitState.h"

namespace Game::Level::Unit {

// The unit stands where it arrived and counts as idle (a queue's front guest is served only
// while idle).
class UnitIdleState : public UnitState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Unit
