#pragma once

#include <limits>

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

// Queries over the enabled colliders of the current world.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int AllLayers = -1;
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries see trigger colliders.
    static inline bool queriesHitTriggers = true;

    // The nearest collider the ray enters within maxDistance, on a layer of the mask. A ray
    // that starts inside a collider does not hit that collider.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
};

} // namespace Engine
