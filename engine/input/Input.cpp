/*
 * Polls an optional source at most once per engine frame and answers touch, key, stick and mouse
 * queries from that one snapshot. Syncing is lazy: the first query of a frame does it inside
 * Current(), so the mouse queries call that before they read the shared state. The mouse is
 * derived from the touches, one finger at a time acting as button 0.
 */
#include "engine/input/Input.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/InputSource.h"

namespace Engine {
namespace {

struct InputState {
    InputFrame frame;
    std::unique_ptr<InputSource> source;
    double attachedAt = 0.0;
    // Differs from every frame count of 0 or more, so the next query syncs.
    int syncedFrame = -1;
    // The finger that holds the primary mouse button, if any.
    std::optional<int> mouseFinger;
    bool mouseDown = false, mouseUp = false;
    Vector2 mousePosition;
};

InputState& State() {
    static InputState state;
    return state;
}

// Runs once per sync, so the down and up flags last one frame. Only a finger in its Began phase
// can take the button: a second finger already resting when the first lifts does not inherit it.
void FollowMouseFinger(InputState& state) {
    state.mouseDown = state.mouseUp = false;
    if (!state.mouseFinger) {
        for (const Touch& touch : state.frame.touches()) {
            if (touch.phase != TouchPhase::Began) continue;
            state.mouseFinger = touch.fingerId;
            state.mouseDown = true;
            break;
        }
    }
    if (!state.mouseFinger) return;
    // A finger that took the button just above passes through here too, so the position is already
    // set in the frame of mouseDown.
    const Touch* held = state.frame.Find(*state.mouseFinger);
    if (held == nullptr) { // gone without an ended phase (the source was cleared)
        state.mouseFinger.reset();
        state.mouseUp = true;
        return;
    }
    state.mousePosition = held->position;
    if (held->phase == TouchPhase::Ended || held->phase == TouchPhase::Canceled) {
        state.mouseFinger.reset();
        state.mouseUp = true;
    }
}

} // namespace

void Input::SetSource(std::unique_ptr<InputSource> source) {
    InputState& state = State();
    state.frame.Clear();
    state.mouseFinger.reset();
    state.mouseDown = state.mouseUp = false;
    state.source = std::move(source);
    // The source's clock starts at zero here: attached at 12.0, it is polled at 12.5 with 0.5.
    state.attachedAt = Time::unscaledTime;
    state.syncedFrame = -1;
}

void Input::Reset() {
    SetSource(nullptr);
}

InputFrame& Input::Current() {
    InputState& state = State();
    if (state.syncedFrame != Time::frameCount) {
        // Marked before polling, so a query made during Poll returns the frame instead of polling
        // again.
        state.syncedFrame = Time::frameCount;
        state.frame.NextFrame();
        if (state.source) state.source->Poll(Time::unscaledTime - state.attachedAt, state.frame);
        FollowMouseFinger(state);
    }
    return state.frame;
}

int Input::touchCount() {
    return static_cast<int>(Current().touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& list = Current().touches();
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range("Input::GetTouch: index out of range");
    return list[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return Current().touches();
}

bool Input::GetKeyDown(KeyCode key) {
    return Current().keyDown(key);
}

Vector2 Input::JoystickDirection() {
    return Current().stick();
}

bool Input::GetMouseButtonDown(int button) {
    Current();
    return button == 0 && State().mouseDown;
}

bool Input::GetMouseButton(int button) {
    Current();
    const InputState& state = State();
    // In the frame of release the finger is already reset, so mouseUp keeps the button reading as
    // held until the next sync.
    return button == 0 && (state.mouseFinger.has_value() || state.mouseUp);
}

bool Input::GetMouseButtonUp(int button) {
    Current();
    return button == 0 && State().mouseUp;
}

Vector2 Input::mousePosition() {
    Current();
    // After a release this stays at the finger's last known position.
    return State().mousePosition;
}

} // namespace Engine
