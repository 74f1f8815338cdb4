#include "engine/physics/BoxCollider.h"

namespace Engine {

LocalShape BoxCollider::localShape() const {
    LocalShape shape;
    shape.kind = LocalShape::Kind::Box;
    shape.center = center;
    shape.size = size;
    return shape;
}

} // namespace Engine
