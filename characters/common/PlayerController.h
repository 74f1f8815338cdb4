#pragma once

#include "characters/common/StaffController.h"

namespace Game::Level {

// The player's character. The game manager measures its nearest-pad searches from the
// figure (View); the player code adds the states, the ride and the carried goods.
class PlayerController : public StaffController {};

} // namespace Game::Level
