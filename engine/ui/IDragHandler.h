#pragma once

namespace Engine {

struct PointerEventData;

// A component that the event system calls for this pointer event on its object or a child.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine
