#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Vector3.h"

// Whether a world point shows on a camera's picture (pad fill bars and the camera rig ask).
class CameraUtils {
public:
    // In front of the camera (the direction to the point, normalised when longer than
    // 0.00001, has a positive dot product with the camera's forward) and inside the
    // viewport (x and y within 0..1).
    static bool IsInView(const Engine::Camera& camera, Engine::Vector3 worldPoint);
};
