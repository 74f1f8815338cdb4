#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class MeshRenderer;
class World;

// The renderers of one world that can be seen (enabled, on an active object), so the window
// finds what to draw without searching every object each frame. A renderer joins when it is
// enabled and leaves when it is disabled (also before it is destroyed), in that order.
class MeshRendererRegistry : public Object {
public:
    explicit MeshRendererRegistry(World&) {}

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);

    // The enabled renderers on active objects, in the order they joined; valid until one joins
    // or leaves.
    const std::vector<MeshRenderer*>& members() const { return members_; }

    // The current world's renderers; none without a world.
    static const std::vector<MeshRenderer*>& OfCurrentWorld();

private:
    std::vector<MeshRenderer*> members_;
};

} // namespace Engine
