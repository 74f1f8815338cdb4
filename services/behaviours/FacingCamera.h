#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace Game::Behaviours {

// Turns a world-space marker so that its front faces the camera, while the game camera sees it.
class FacingCamera : public Engine::MonoBehaviour {
public:
    static constexpr float TurnRate = 10.0f; // fraction of the turn per second

    Engine::Ref<Engine::Camera> cam; // the game camera, taken once from the services hub

    void Update() override;

private:
    Engine::Ref<Engine::Camera> _main; // the main camera it faces
};

} // namespace Game::Behaviours
