#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Behaviours {

// Moves along its own axes at the given speeds (units a second): a drifting backdrop camera.
class CameraControl : public Engine::MonoBehaviour {
public:
    float cameraMoveSpeed_x = 0.0f;
    float cameraMoveSpeed_y = 0.0f;
    float cameraMoveSpeed_z = 0.0f;

    void Update() override;
};

} // namespace Game::Behaviours
