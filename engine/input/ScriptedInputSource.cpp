/*
 * Plays script events into an InputFrame once their time has come. Poll walks on from next_,
 * giving clicks to ApplyClick and the rest to Apply. Both mark fingers in one table made for that
 * poll, and a false from either ends the walk with the event still waiting. The point found for a
 * click is kept until its lift, so both happen at the same place.
 */
#include "engine/input/ScriptedInputSource.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/input/InputFrame.h"
#include "engine/input/ScriptedInput.h"

namespace Engine {

namespace {

// One resolver serves all sources. As a local static it is built on first use, so it can be set at
// any point of start-up.
ScriptedInputSource::ClickResolver& Resolver() {
    static ScriptedInputSource::ClickResolver resolver;
    return resolver;
}

} // namespace

void ScriptedInputSource::SetClickResolver(ClickResolver resolver) {
    Resolver() = std::move(resolver);
}

ScriptedInputSource::ScriptedInputSource(std::vector<ScriptedInputEvent> events)
    : events_(std::move(events)) {}

bool ScriptedInputSource::Apply(const ScriptedInputEvent& event, InputFrame& frame, ChangedFingers& changed) {
    const Vector2 position(event.x, event.y);
    const bool isTouch = event.kind == ScriptedInputKind::TouchDown || event.kind == ScriptedInputKind::TouchMove ||
                         event.kind == ScriptedInputKind::TouchUp;
    if (isTouch) {
        // A touch has a single phase, so a release in the frame of its press would replace Began
        // with Ended and hide the press.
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
    case ScriptedInputKind::Key:
        frame.PressKey(event.key);
        break;
    case ScriptedInputKind::Stick:
        // A finger's knob stops at the ring: a diagonal corner such as (1, 1) pushes as hard as
        // a straight one, not sqrt(2) times harder.
        frame.SetStick(position.sqrMagnitude() > 1.0f ? position.normalized() : position);
        break;
    case ScriptedInputKind::ClickDown:
    case ScriptedInputKind::ClickUp:
        break;
    }
    return true;
}

bool ScriptedInputSource::ApplyClick(const ScriptedInputEvent& event, InputFrame& frame, ChangedFingers& changed) {
    if (changed[static_cast<size_t>(event.finger)]) return false;
    changed[static_cast<size_t>(event.finger)] = true;
    std::optional<Vector2>& click = clicks_[static_cast<size_t>(event.finger)];
    if (event.kind == ScriptedInputKind::ClickUp) {
        // No stored point means the press was skipped, so there is nothing to lift.
        if (click) frame.Release(event.finger, *click);
        click.reset();
        return true;
    }
    // Calling an empty std::function throws, hence the test first.
    click = Resolver() ? Resolver()(event.target) : std::nullopt;
    if (click)
        frame.Press(event.finger, *click);
    else
        Log::Warning("input script line " + std::to_string(event.line) + ": click '" + event.target +
                     "': no such active object on screen, skipped");
    return true;
}

void ScriptedInputSource::Poll(double secondsSinceAttached, InputFrame& frame) {
    ChangedFingers changed{};
    while (next_ < events_.size() && events_[next_].time <= secondsSinceAttached) {
        const ScriptedInputEvent& event = events_[next_];
        const bool isClick = event.kind == ScriptedInputKind::ClickDown || event.kind == ScriptedInputKind::ClickUp;
        // Leaving before next_ advances keeps this event for the next poll: a tap at 1.0 goes down
        // in the first poll at or after 1.0 and up in the one after.
        if (!(isClick ? ApplyClick(event, frame, changed) : Apply(event, frame, changed))) return;
        ++next_;
    }
}

} // namespace Engine
