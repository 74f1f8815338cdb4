/*
 * Keeps each world's renderers as raw, unowned pointers without duplicates, and hands out the
 * current world's list.
 */
#include "engine/graphics/MeshRendererRegistry.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Engine {

void MeshRendererRegistry::Add(MeshRenderer& renderer) {
    if (std::find(members_.begin(), members_.end(), &renderer) == members_.end()) members_.push_back(&renderer);
}

void MeshRendererRegistry::Remove(MeshRenderer& renderer) {
    std::erase(members_, &renderer);
}

const std::vector<MeshRenderer*>& MeshRendererRegistry::OfCurrentWorld() {
    // Static because a reference is returned: it must outlive the call when there is no world.
    static const std::vector<MeshRenderer*> none;
    World* world = World::Current();
    return world != nullptr ? world->System<MeshRendererRegistry>().members() : none;
}

} // namespace Engine
