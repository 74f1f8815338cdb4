#pragma once

#include "characters/player/RideView.h"

namespace Game::Level {

// A ride kind with nothing of its own.
class HatHelicopterIView : public RideView {};

} // namespace Game::Level
