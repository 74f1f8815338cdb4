#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Vector3.h"

namespace Game::Level {

// Base of the walking figures' views (guests, staff, the player, the pet). The character
// code adds the navigation agent and the animator.
class UnitView : public Engine::MonoBehaviour {
public:
    // The figure's world position.
    Engine::Vector3 Position() const;
};

} // namespace Game::Level
