#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/InputSource.h"

namespace Engine {
namespace {

struct InputState {
    InputFrame frame;
    std::unique_ptr<InputSource> source;
    double attachedAt = 0.0;
    int syncedFrame = -1;
};

InputState& State() {
    static InputState state;
    return state;
}

} // namespace

void Input::SetSource(std::unique_ptr<InputSource> source) {
    InputState& state = State();
    state.frame.Clear();
    state.source = std::move(source);
    state.attachedAt = Time::unscaledTime;
    state.syncedFrame = -1;
}

void Input::Reset() {
    SetSource(nullptr);
}

InputFrame& Input::Current() {
    InputState& state = State();
    if (state.syncedFrame != Time::frameCount) {
        state.syncedFrame = Time::frameCount;
        state.frame.NextFrame();
        if (state.source) state.source->Poll(Time::unscaledTime - state.attachedAt, state.frame);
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

} // namespace Engine
