#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Engine {

class Collider;
class Transform;

// Where a ray first entered a collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;     // of the surface, pointing out
    float distance = 0; // from the ray's origin
    Ref<Collider> collider;

    Ref<Transform> transform() const;
};

} // namespace Engine
