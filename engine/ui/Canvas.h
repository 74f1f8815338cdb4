#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

// The root of a UI tree, drawn over the scene. Root canvases draw in ascending sortingOrder
// (ties in scene order, then creation order); inside a canvas, children draw after their parent,
// in sibling order, so the last drawn element is on top. A canvas nested in another draws as
// part of its parent.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;

    bool isRootCanvas() const;
    // The active root canvases of the current world, first drawn first (what the event system
    // raycasts topmost-last and the window draws).
    static std::vector<Ref<Canvas>> RootsInDrawOrder();
};

} // namespace Engine
