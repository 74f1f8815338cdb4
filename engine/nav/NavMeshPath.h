#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace Engine {

enum class NavMeshPathStatus {
    PathComplete, // reaches the target
    PathPartial,  // ends at the reachable point nearest to the target
    PathInvalid,  // no path (start or target off the mesh, no mesh)
};

// A computed path: the corners from the start to the (possibly partial) end.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Sum of the lengths between the corners.
    float Length() const;
};

} // namespace Engine
