#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// Turns by the given speeds (degrees a second) about its x and y axes: the sun's path.
class SunControl : public Engine::MonoBehaviour {
public:
    float sunRotationSpeed_x = 0.0f;
    float sunRotationSpeed_y = 0.0f;

    void Update() override;
};

} // namespace Game::Behaviours
