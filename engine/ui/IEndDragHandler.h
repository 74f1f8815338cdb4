#pragma once

namespace Engine {

struct PointerEventData;

// A component that the event system calls for this pointer event on its object or a child.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace Engine
