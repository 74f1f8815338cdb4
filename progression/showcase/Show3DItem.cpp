/*
 * Turns a model about its vertical axis from one snapshot of input per frame. Update takes
 * Pointer::Current, Follow picks the touch or the mouse path, and the pixels it returns become
 * degrees through TurnDegrees. Both paths share lastTouchPosition and isTouching; the position is
 * stored with each counted step, or the next step would count the same pixels again.
 */
#include "progression/showcase/Show3DItem.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"

namespace Game::UI::Hud {

Show3DItem::Pointer Show3DItem::Pointer::Current() {
    Pointer pointer;
    if (Engine::Input::touchCount() > 0) pointer.touch = Engine::Input::GetTouch(0);
    pointer.mouseDown = Engine::Input::GetMouseButtonDown(0);
    pointer.mouseHeld = Engine::Input::GetMouseButton(0);
    pointer.mouseUp = Engine::Input::GetMouseButtonUp(0);
    pointer.mouse = Engine::Input::mousePosition();
    return pointer;
}

bool Show3DItem::InTurningArea(Engine::Vector2 point) {
    // On a screen 1920 pixels high the area starts at y = 1160; on one of 760 or less it covers
    // the whole height.
    return point.y >= static_cast<float>(Engine::Screen::height) - TurningAreaHeight;
}

void Show3DItem::OnEnable() {
    transform().SetLocalRotation(Engine::Quaternion::identity());
}

void Show3DItem::Update() {
    const float dx = Follow(Pointer::Current());
    // With rotationSpeed 10, a step of 20 pixels to the right in a 0.02 s frame gives -(10 * 20 *
    // 0.02) = -4 degrees.
    if (dx != 0.0f) transform().Rotate({0.0f, TurnDegrees(dx, Engine::Time::deltaTime), 0.0f});
}

float Show3DItem::Follow(const Pointer& pointer) {
    return pointer.touch ? FollowTouch(*pointer.touch) : FollowMouse(pointer);
}

float Show3DItem::FollowTouch(const Engine::Touch& touch) {
    // Outside the area a touch is ignored in every phase: lifting it there keeps the turning.
    if (!InTurningArea(touch.position)) return 0.0f;
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        lastTouchPosition = touch.position;
        isTouching = true;
        return 0.0f;
    case Engine::TouchPhase::Moved: {
        // Without a Began inside the area there is no start position to measure from.
        if (!isTouching) return 0.0f;
        const float dx = touch.position.x - lastTouchPosition.x;
        lastTouchPosition = touch.position;
        return dx;
    }
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
        isTouching = false;
        return 0.0f;
    case Engine::TouchPhase::Stationary:
        return 0.0f;
    }
    return 0.0f;
}

float Show3DItem::FollowMouse(const Pointer& pointer) {
    float dx = 0.0f;
    // The area is tested only at the press, so a held mouse drag goes on turning below it, unlike
    // a touch.
    if (pointer.mouseDown && InTurningArea(pointer.mouse)) {
        lastTouchPosition = pointer.mouse;
        isTouching = true;
    } else if (pointer.mouseHeld && isTouching) {
        dx = pointer.mouse.x - lastTouchPosition.x;
        lastTouchPosition = pointer.mouse;
    }
    if (pointer.mouseUp) isTouching = false;
    return dx;
}

void Show3DItem::PlayAni() {
    if (!animator) return;
    animator->SetBool("iswalk", true);
    animator->speed = WalkSpeed;
}

} // namespace Game::UI::Hud
