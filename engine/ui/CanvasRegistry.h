#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

class Canvas;
class World;

// The enabled canvases of one world, so the event system and the window find the screen's
// root canvases without searching every object. A canvas joins when it is enabled and leaves
// when it is disabled (also before it is destroyed).
class CanvasRegistry : public Object {
public:
    explicit CanvasRegistry(World& world) : world_(world) {}

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // The active screen-space root canvases, first drawn first: ascending sortingOrder, ties
    // in scene order, then creation order. The list is reused: it holds until the next call.
    const std::vector<Ref<Canvas>>& RootsInDrawOrder();
    // The active world-space root canvases, in scene order, then creation order.
    std::vector<Ref<Canvas>> WorldSpaceRoots();

private:
    struct Keyed {
        int sortingOrder;
        std::pair<std::uint64_t, std::uint64_t> sceneOrder;
        std::size_t joined; // registration order: canvases sharing an object
        Canvas* canvas;
    };
    // Sorting orders, hierarchy and render modes may change at any time: read at each call.
    void CollectRoots(bool worldSpace, bool bySortingOrder);

    World& world_;
    std::vector<Canvas*> members_;
    std::vector<Keyed> keyed_;
    std::vector<Ref<Canvas>> roots_;
};

} // namespace Engine
