#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Intro {

// The end pose of an intro flight: where the flight camera ends (the world position and the
// local rotation of Tra) and how long the final move takes.
struct TweenMode {
    Engine::Ref<Engine::Transform> Tra;
    float Times = 2.0f;
};

} // namespace Game::Intro
