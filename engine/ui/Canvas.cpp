#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasRegistry.h"

namespace Engine {

bool Canvas::isRootCanvas() const {
    Ref<Transform> parent = transform().parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

void Canvas::OnEnable() {
    gameObject().world().System<CanvasRegistry>().Add(*this);
}

void Canvas::OnDisable() {
    gameObject().world().System<CanvasRegistry>().Remove(*this);
}

const std::vector<Ref<Canvas>>& Canvas::RootsInDrawOrder() {
    static const std::vector<Ref<Canvas>> none;
    World* world = World::Current();
    return world != nullptr ? world->System<CanvasRegistry>().RootsInDrawOrder() : none;
}

std::vector<Ref<Canvas>> Canvas::WorldSpaceRoots() {
    World* world = World::Current();
    return world != nullptr ? world->System<CanvasRegistry>().WorldSpaceRoots() : std::vector<Ref<Canvas>>{};
}

} // namespace Engine
