#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A push button: onClick when a finger goes down and up on it; onPointerDown and onPointerUp
// around the press. A button that is not interactable still catches the finger but does nothing.
class Button : public Selectable,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler {
public:
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    bool isPressed() const { return pressed_; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

private:
    bool pressed_ = false;
};

} // namespace Engine
