#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

// One box of the world that the navigation bake reads: a floor the agents walk on, or an
// obstacle they go around. World space: centre, full size along the box's own axes, rotation.
struct NavBox {
    enum class Kind { Walkable, Obstacle };

    Vector3 center;
    Vector3 size = Vector3::one();
    Quaternion rotation = Quaternion::identity();
    Kind kind = Kind::Walkable;

    // Finite centre, size and rotation, and no negative or all-zero size.
    bool IsValid() const;
};

} // namespace Engine
