#pragma once

#include "engine/core/Vector3.h"

namespace Engine {

// Where a sample or ray query met the navigation mesh.
struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

} // namespace Engine
