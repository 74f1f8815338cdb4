#pragma once

#include "engine/core/Vector2.h"

namespace Engine {

// A component on a graphic's object that narrows where the graphic catches a finger: the event
// system asks every enabled filter of the object, and a press inside the rectangle that any of
// them refuses goes through to what lies below (a hole in a mask, a round button).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

} // namespace Engine
