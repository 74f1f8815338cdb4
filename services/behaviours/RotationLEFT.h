#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// Turns about its own left-right axis at `speed` degrees a second.
class RotationLEFT : public Engine::MonoBehaviour {
public:
    float speed = 10.0f;

    void Update() override;
};

} // namespace Game::Behaviours
