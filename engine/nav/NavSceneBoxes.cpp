/*
 * Walks the object trees under the given roots and turns their box colliders into world-space
 * boxes for the bake. Each root starts a recursive walk that appends to one shared list, parents
 * before children.
 */
#include "engine/nav/NavSceneBoxes.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {

namespace {

// The layer is tested per object and not inherited: an object on another layer adds no box, but
// its children are still visited.
void CollectFrom(GameObject& object, std::vector<NavBox>& boxes) {
    const bool floor = object.layer == NavMeshBuildSettings::kFloorLayer;
    if (floor || object.layer == NavMeshBuildSettings::kObstacleLayer) {
        for (const Ref<BoxCollider>& collider : object.transform().GetComponents<BoxCollider>()) {
            if (!collider->enabled() || collider->isTrigger) continue;
            const Transform& transform = object.transform();
            const Vector3 scale = transform.lossyScale();
            // A mirrored object keeps its box; a negative size stays negative and is refused by the bake.
            const Vector3 size{collider->size.x * std::abs(scale.x), collider->size.y * std::abs(scale.y),
                               collider->size.z * std::abs(scale.z)};
            boxes.push_back({transform.TransformPoint(collider->center), size, transform.rotation(),
                             floor ? NavBox::Kind::Walkable : NavBox::Kind::Obstacle});
        }
    }
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        GameObject& child = transform.GetChild(i).gameObject();
        // Skipping an inactive child leaves out its whole subtree.
        if (child.activeSelf()) CollectFrom(child, boxes);
    }
}

} // namespace

std::vector<NavBox> NavSceneBoxes::Collect(const std::vector<Ref<GameObject>>& roots) {
    std::vector<NavBox> boxes;
    for (const Ref<GameObject>& root : roots) {
        if (root) CollectFrom(*root, boxes);
    }
    return boxes;
}

} // namespace Engine
