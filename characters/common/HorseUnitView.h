#pragma once

#include "characters/common/UnitStaffView.h"

namespace Game::Level {

// The horse of a horse stall; its holder is where the rider sits.
class HorseUnitView : public UnitStaffView {};

} // namespace Game::Level
