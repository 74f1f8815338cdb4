/*
 * Forwards ray queries to the PhysicsScene of the current world, passing on queriesHitTriggers;
 * the shorter overloads all funnel into the first.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"

namespace Engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    World* world = World::Current();
    PhysicsScene* scene = world != nullptr ? world->FindSystem<PhysicsScene>() : nullptr;
    // The negated comparison also turns away a NaN maxDistance, which a plain maxDistance < 0
    // would let through; infinity passes.
    if (scene == nullptr || ray.direction == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
    return scene->Raycast(ray, hit, maxDistance, layerMask, queriesHitTriggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

} // namespace Engine
