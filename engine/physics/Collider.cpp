/*
 * Ties a collider to its world's PhysicsScene and answers shape queries about it. Enabling
 * registers it; disabling or destroying it unregisters it while scene_ is set. World shapes are
 * built anew from the fields and the transform on each call, so they are current but not free.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

Collider::~Collider() {
    if (scene_ != nullptr) scene_->Unregister(*this);
}

WorldShape Collider::worldShape() const {
    return PlaceShape(localShape(), transform());
}

Bounds Collider::bounds() const {
    return BoundsOf(worldShape());
}

// Leaves hit untouched on a miss, so a caller may keep an earlier result in it.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    ShapeHit shapeHit;
    if (!IntersectRay(worldShape(), ray, maxDistance, shapeHit)) return false;
    hit.point = ray.GetPoint(shapeHit.distance);
    hit.normal = shapeHit.normal;
    hit.distance = shapeHit.distance;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    return true;
}

void Collider::OnEnable() {
    gameObject().world().System<PhysicsScene>().Register(*this);
}

void Collider::OnDisable() {
    if (scene_ != nullptr) scene_->Unregister(*this);
}

Ref<Transform> RaycastHit::transform() const {
    Collider* hit = collider.Get();
    return hit != nullptr ? Ref<Transform>(&hit->transform()) : Ref<Transform>();
}

} // namespace Engine
