#include "engine/input/ScriptedInputSource.h"

#include <array>

#include "engine/input/InputFrame.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedInputEvent> events)
    : events_(std::move(events)) {}

void ScriptedInputSource::Poll(double secondsSinceAttached, InputFrame& frame) {
    std::array<bool, ScriptedInput::MaxFingers> changed{};
    while (next_ < events_.size() && events_[next_].time <= secondsSinceAttached) {
        const ScriptedInputEvent& event = events_[next_];
        Vector2 position(event.x, event.y);
        bool isTouch = event.kind == ScriptedInputKind::TouchDown ||
                       event.kind == ScriptedInputKind::TouchMove || event.kind == ScriptedInputKind::TouchUp;
        if (isTouch) {
            // Events stay in script order: a second change of a finger waits for the next frame.
            if (changed[static_cast<size_t>(event.finger)]) return;
            changed[static_cast<size_t>(event.finger)] = true;
        }
        switch (event.kind) {
        case ScriptedInputKind::TouchDown:
            frame.Press(event.finger, position);
            break;
        case ScriptedInputKind::TouchMove:
            frame.Move(event.finger, position);
            break;
        case ScriptedInputKind::TouchUp:
            frame.Release(event.finger, position);
            break;
        case ScriptedInputKind::BackKey:
            frame.PressBack();
            break;
        case ScriptedInputKind::Stick:
            frame.SetStick(position);
            break;
        }
        ++next_;
    }
}

} // namespace Engine
