#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box around center, size along the object's own axes.
class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one();

    LocalShape localShape() const override;
    bool HasShape(const LocalShape& shape) const override;
};

} // namespace Engine
