/*
 * Copies the ball's current center and radius into a LocalShape, and checks a LocalShape against
 * them with the radius compared exactly, without tolerance.
 */
#include "engine/physics/SphereCollider.h"

namespace Engine {

LocalShape SphereCollider::localShape() const {
    LocalShape shape;
    shape.kind = LocalShape::Kind::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

bool SphereCollider::HasShape(const LocalShape& shape) const {
    return shape.kind == LocalShape::Kind::Sphere && shape.center == center && shape.radius == radius;
}

} // namespace Engine
