#pragma once

#include "characters/guests/UnitState.h"

namespace Game::Level::Unit {

// The unit stands where it arrived and counts as idle (a queue's front guest is served only
// while idle): agent off, idle pose, facing by its line. A bar-line guest announces itself
// to the bar at every stop; a parked guest's horse neighs and its rider waves. It subscribes
// to nothing and ends only when another component switches the unit.
class UnitIdleState : public UnitState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Unit
