#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace Engine {

// What a pointer handler is told about the finger that reaches it.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;                      // now, screen pixels
    Vector2 pressPosition;                 // where the finger went down
    Vector2 delta;                         // since the previous frame
    Ref<GameObject> pointerCurrentRaycast; // topmost object under the finger now
    Ref<GameObject> pointerPress;          // the object that takes the click
    Ref<GameObject> pointerDrag;           // the object that takes the drag
    bool dragging = false;
};

} // namespace Engine
