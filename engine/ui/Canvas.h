#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// The root of a UI tree, drawn over the scene. Root canvases draw in ascending sortingOrder
// (ties in scene order, then creation order); inside a canvas, children draw after their parent,
// in sibling order, so the last drawn element is on top. A canvas nested in another draws as
// part of its parent.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;

    bool isRootCanvas() const;
};

} // namespace Engine
