#pragma once

#include <variant>

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Bounds.h"

namespace Engine {

class Transform;

// A collider's shape as its component describes it, in the object's own space.
struct LocalShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size = Vector3::one(); // box
    float radius = 0.5f;           // sphere, capsule
    float height = 2.0f;           // capsule, end to end
    int direction = 1;             // capsule axis: 0 x, 1 y, 2 z

    bool operator==(const LocalShape&) const = default;
};

// Shapes in world space. A box: centre, unit axes, half extents along them. A capsule: the
// segment between its two end-sphere centres and the radius (a sphere when they meet).
struct WorldBox {
    Vector3 center;
    Vector3 axes[3];
    Vector3 halfExtents;
};
struct WorldSphere {
    Vector3 center;
    float radius = 0.0f;
};
struct WorldCapsule {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;
};
using WorldShape = std::variant<WorldBox, WorldSphere, WorldCapsule>;

// A ray's first entry into a shape.
struct ShapeHit {
    float distance = 0.0f;
    Vector3 normal;
};

// The shape placed by the transform's world position, rotation and scale: a box scales
// per axis; a sphere's radius by the largest scale; a capsule's height by the scale along
// its axis and its radius by the larger of the other two.
WorldShape PlaceShape(const LocalShape& shape, const Transform& transform);
Bounds BoundsOf(const WorldShape& shape);
// Exact overlap test; shapes that only touch overlap.
bool Overlaps(const WorldShape& first, const WorldShape& second);
// The nearest entry of the ray within maxDistance; false when it misses, and when it
// starts inside the shape.
bool IntersectRay(const WorldShape& shape, const Ray& ray, float maxDistance, ShapeHit& hit);

} // namespace Engine
