#pragma once

#include "characters/guests/UnitState.h"

namespace Game::Level::Unit {

// The receptionist at its desk: agent off, the desk pose (a figure named "..._1" plays
// Reception, any other Reception2), faces the guests (yaw 180) and settles the first guide
// step (or, once that is done, the fourth). It never ends by itself.
class UnitReceptionState : public UnitState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Unit
