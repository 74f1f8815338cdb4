/*
 * Turns pointer callbacks into button events; an accepted press still gets its release event if
 * the button stops being interactable meanwhile.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    onPointerUp.Invoke();
}

} // namespace Engine
