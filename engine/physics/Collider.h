#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ray.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class PhysicsScene;
struct RaycastHit;

// Base of the box, sphere and capsule colliders. While it is enabled on an active object it
// takes part in its world's physics: trigger callbacks after each fixed step (see
// PhysicsScene) and raycasts. A collider is a behaviour of the engine so that it follows
// enable, activation and destruction exactly; it has no per-frame callbacks of its own and
// receives no trigger callbacks.
class Collider : public MonoBehaviour {
public:
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center; // in the object's own space

    // The shape as its fields describe it, in the object's own space.
    virtual LocalShape localShape() const = 0;
    // Whether the fields still describe this shape (cheaper than building localShape() anew).
    virtual bool HasShape(const LocalShape& shape) const = 0;
    // Placed in the world by the transform as it stands now.
    WorldShape worldShape() const;
    Bounds bounds() const;
    // This collider alone: the ray's first entry within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;

private:
    friend class PhysicsScene;
    PhysicsScene* scene_ = nullptr; // set while registered
    int slot_ = -1;
};

} // namespace Engine
