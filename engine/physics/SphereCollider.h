#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A ball around center.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    LocalShape localShape() const override;
    bool HasShape(const LocalShape& shape) const override;
};

} // namespace Engine
