#pragma once

#include "framework/core/State.h"

namespace Game::Level::Player {

// Base of the player's states.
class PlayerState : public Core::State {};

} // namespace Game::Level::Player
