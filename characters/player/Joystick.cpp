/*
 * Turns pointer events into a direction vector for the player. A press places the ring and starts
 * a drag, each drag updates the knob and inputVector, and a release resets both. Readers go
 * through GetInputVector and IsTouched, which also take in the scripted stick.
 */
#include "characters/player/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace {

bool ScriptedStickHeld() {
    const Engine::Vector2 stick = Engine::Input::JoystickDirection();
    return stick.x != 0.0f || stick.y != 0.0f;
}

} // namespace

void Joystick::Start() {
    ShowSprites(false);
}

void Joystick::OnPointerDown(const Engine::PointerEventData& eventData) {
    if (Engine::RectTransform* own = gameObject().GetComponent<Engine::RectTransform>().Get()) {
        // The ring moves first, so the drag at the end of this method is measured from its new
        // place.
        if (Engine::RectTransform* ring = joystickBackground.Get())
            ring->anchoredPosition = own->ScreenToLocalPoint(eventData.position);
    }
    SpritesVisibility(true);
    // Must be set before the OnDrag call, which returns at once while the joystick is inactive.
    isJoystickActive = true;
    OnDrag(eventData);
}

void Joystick::OnDrag(const Engine::PointerEventData& eventData) {
    if (!isJoystickActive) return;
    Engine::RectTransform* ring = joystickBackground.Get();
    if (!ring) return;
    Engine::Vector2 local = ring->ScreenToLocalPoint(eventData.position);
    const float length = local.magnitude();
    // Shortens the offset but keeps its direction: with a range of 60, (120, 0) is scaled by 0.5
    // to (60, 0) and gives the input (1, 0). An offset of (30, 0) stays and gives (0.5, 0).
    if (length > handleRange && length > 0.0f) local = local * (handleRange / length);
    if (Engine::RectTransform* knob = joystickHandle.Get()) knob->anchoredPosition = local;
    // A range of zero yields no input instead of a division by zero.
    inputVector = handleRange > 0.0f ? local * (1.0f / handleRange) : Engine::Vector2{};
}

void Joystick::OnPointerUp(const Engine::PointerEventData&) {
    if (Engine::RectTransform* knob = joystickHandle.Get()) knob->anchoredPosition = {};
    inputVector = {};
    SpritesVisibility(false);
    isJoystickActive = false;
}

Engine::Vector2 Joystick::GetInputVector() const {
    if (!enabled()) return {};
    // A finger on the screen takes precedence over the scripted stick.
    if (!_isTouched && ScriptedStickHeld()) return Engine::Input::JoystickDirection();
    return inputVector;
}

bool Joystick::IsTouched() const {
    return _isTouched || (enabled() && ScriptedStickHeld());
}

void Joystick::SpritesVisibility(bool visible) {
    // The touch is recorded even when drawing is switched off, so an invisible joystick still
    // steers.
    _isTouched = visible;
    ShowSprites(visible && _showJoystick);
}

void Joystick::ShowSprites(bool visible) {
    if (Engine::RectTransform* ring = joystickBackground.Get()) ring->gameObject().SetActive(visible);
    if (Engine::RectTransform* knob = joystickHandle.Get()) knob->gameObject().SetActive(visible);
}
