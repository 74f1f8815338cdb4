#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// Drifts along its own x and z axes at the given speeds (units a second): the clouds.
class CloudsControl : public Engine::MonoBehaviour {
public:
    float cloudsMoveSpeed_x = 0.0f;
    float cloudsMoveSpeed_z = 0.0f;

    void Update() override;
};

} // namespace Game::Behaviours
