#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// Turns about its own up axis at `speed` degrees a second (signs, windmills).
class RotationUP : public Engine::MonoBehaviour {
public:
    float speed = 10.0f;

    void Update() override;
};

} // namespace Game::Behaviours
