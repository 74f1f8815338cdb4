#pragma once

namespace Engine {

struct PointerEventData;

// A component that the event system calls for this pointer event on its object or a child.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

} // namespace Engine
