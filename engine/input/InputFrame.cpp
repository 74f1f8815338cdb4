/*
 * Holds the touches, pressed keys and stick direction of one frame. NextFrame ages what the
 * previous frame left, then the press, move, release and key calls record changes on top of it.
 * The touch calls find their finger by searching one list, and a finger has at most one entry
 * there.
 */
#include "engine/input/InputFrame.h"

#include <algorithm>

namespace Engine {

void InputFrame::NextFrame() {
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2();
    }
    // The stick is not reset here, so its direction holds until it is set again.
    keysDown_ = 0;
}

void InputFrame::PressBack() {
    PressKey(KeyCode::Escape);
}

void InputFrame::PressKey(KeyCode key) {
    keysDown_ |= 1u << static_cast<unsigned>(key);
}

bool InputFrame::backKeyDown() const {
    return keyDown(KeyCode::Escape);
}

bool InputFrame::keyDown(KeyCode key) const {
    return (keysDown_ & (1u << static_cast<unsigned>(key))) != 0;
}

Touch* InputFrame::FindMutable(int finger) {
    auto found = std::find_if(touches_.begin(), touches_.end(),
                              [finger](const Touch& touch) { return touch.fingerId == finger; });
    return found == touches_.end() ? nullptr : &*found;
}

const Touch* InputFrame::Find(int finger) const {
    return const_cast<InputFrame*>(this)->FindMutable(finger);
}

bool InputFrame::Press(int finger, Vector2 position) {
    // An ended touch keeps its finger taken until NextFrame removes it.
    if (FindMutable(finger) != nullptr) return false;
    touches_.push_back(Touch{finger, position, Vector2(), TouchPhase::Began});
    return true;
}

bool InputFrame::Move(int finger, Vector2 position) {
    Touch* touch = FindMutable(finger);
    if (touch == nullptr || touch->phase == TouchPhase::Ended) return false;
    // Moves within a frame add up: from (0, 0) to (3, 0) and then (5, 0) gives a delta of (5, 0).
    touch->deltaPosition = touch->deltaPosition + (position - touch->position);
    touch->position = position;
    // A finger that lands and moves in one frame stays Began, so its press is still seen.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    return true;
}

bool InputFrame::Release(int finger, Vector2 position) {
    // Move has already refused a missing or ended finger, so the lookup below finds one.
    if (!Move(finger, position)) return false;
    FindMutable(finger)->phase = TouchPhase::Ended;
    return true;
}

void InputFrame::Clear() {
    touches_.clear();
    keysDown_ = 0;
    stick_ = Vector2();
}

} // namespace Engine
