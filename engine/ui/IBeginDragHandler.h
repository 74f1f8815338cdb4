#pragma once

namespace Engine {

struct PointerEventData;

// A component that the event system calls for this pointer event on its object or a child.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine
