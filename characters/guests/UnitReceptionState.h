#pragma once

#include "characters/guests/UnitState.h"

namespace Game::Level::Unit {

// The receptionist at its desk: faces the guests (yaw 180) and settles the first guide step
// (or, once that is done, the fourth).
class UnitReceptionState : public UnitState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Unit
