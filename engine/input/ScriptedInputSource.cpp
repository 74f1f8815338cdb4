#include "engine/input/ScriptedInputSource.h"

#include <array>

#include "engine/input/InputFrame.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedInputEvent> events)
    : events_(std::move(events)) {}

bool ScriptedInputSource::Apply(const ScriptedInputEvent& event, InputFrame& frame, ChangedFingers& changed) {
    const Vector2 position(event.x, event.y);
    const bool isTouch = event.kind == ScriptedInputKind::TouchDown || event.kind == ScriptedInputKind::TouchMove ||
                         event.kind == ScriptedInputKind::TouchUp;
    if (isTouch) {
        if (changed[static_cast<size_t>(event.finger)]) return false;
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
    return true;
}

void ScriptedInputSource::Poll(double secondsSinceAttached, InputFrame& frame) {
    ChangedFingers changed{};
    while (next_ < events_.size() && events_[next_].time <= secondsSinceAttached) {
        if (!Apply(events_[next_], frame, changed)) return;
        ++next_;
    }
}

} // namespace Engine
