/*
 * Copies a box collider's fields into a LocalShape, and tests whether a shape taken earlier still
 * matches those fields.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

LocalShape BoxCollider::localShape() const {
    LocalShape shape;
    shape.kind = LocalShape::Kind::Box;
    shape.center = center;
    shape.size = size;
    return shape;
}

bool BoxCollider::HasShape(const LocalShape& shape) const {
    return shape.kind == LocalShape::Kind::Box && shape.center == center && shape.size == size;
}

} // namespace Engine
