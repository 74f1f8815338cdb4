/*
 * Lists a canvas in its world's CanvasRegistry while it is enabled, and converts screen and world
 * points to a rect's local space. The static queries read the current world's registry and give an
 * empty list when there is no world.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Canvas::isRootCanvas() const {
    // The search starts at the parent so that this canvas cannot be its own answer.
    Ref<Transform> parent = transform().parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

void Canvas::OnEnable() {
    gameObject().world().System<CanvasRegistry>().Add(*this);
}

void Canvas::OnDisable() {
    gameObject().world().System<CanvasRegistry>().Remove(*this);
}

Ref<Camera> Canvas::EventCamera() const {
    return worldCamera ? worldCamera : Camera::main();
}

Vector2 Canvas::ScreenToCanvasPoint(const RectTransform& rect, Vector2 screenPoint) {
    return rect.ScreenToLocalPoint(screenPoint);
}

std::optional<Vector2> Canvas::WorldToCanvasPoint(const RectTransform& rect, Vector3 worldPoint) const {
    const Ref<Camera> camera = EventCamera();
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    // A depth of zero or less is not in front of the camera, so its x and y are not used.
    if (screen.z <= 0.0f) return std::nullopt;
    return ScreenToCanvasPoint(rect, Vector2(screen.x, screen.y));
}

const std::vector<Ref<Canvas>>& Canvas::RootsInDrawOrder() {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::vector<Ref<Canvas>> none;
    World* world = World::Current();
    return world != nullptr ? world->System<CanvasRegistry>().RootsInDrawOrder() : none;
}

std::vector<Ref<Canvas>> Canvas::WorldSpaceRoots() {
    World* world = World::Current();
    return world != nullptr ? world->System<CanvasRegistry>().WorldSpaceRoots() : std::vector<Ref<Canvas>>{};
}

} // namespace Engine
