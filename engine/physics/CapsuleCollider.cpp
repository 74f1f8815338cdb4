/*
 * Copies a capsule collider's fields into a LocalShape, and tests whether a shape taken earlier
 * still matches them; radius and height must be equal to the last bit.
 */
#include "engine/physics/CapsuleCollider.h"

namespace Engine {

LocalShape CapsuleCollider::localShape() const {
    LocalShape shape;
    shape.kind = LocalShape::Kind::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}

bool CapsuleCollider::HasShape(const LocalShape& shape) const {
    return shape.kind == LocalShape::Kind::Capsule && shape.center == center && shape.radius == radius &&
           shape.height == height && shape.direction == direction;
}

} // namespace Engine
