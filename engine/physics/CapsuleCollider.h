#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A cylinder with rounded ends around center: height end to end along the direction axis
// (0 x, 1 y, 2 z); shorter than twice the radius it is a ball.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    LocalShape localShape() const override;
    bool HasShape(const LocalShape& shape) const override;
};

} // namespace Engine
