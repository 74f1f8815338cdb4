#pragma once

namespace Engine {

struct PointerEventData;

// A component that the event system calls for this pointer event on its object or a child.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

} // namespace Engine
