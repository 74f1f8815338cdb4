#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A camera holder that glides after a transform set in the scene (PlayeTransform): each frame
// it covers the fraction frame time x 5 of the way, at most all of it.
class PlayerCameraController : public Engine::MonoBehaviour {
public:
    static constexpr float Glide = 5.0f;

    void Update() override;

    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Transform> PlayeTransform;
};
