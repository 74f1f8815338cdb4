#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// Turns about its own forward axis at `speed` degrees a second (wheels, fans).
class RotationFORWARD : public Engine::MonoBehaviour {
public:
    float speed = 10.0f;

    void Update() override;
};

} // namespace Game::Behaviours
