#pragma once

#include <string>

#include "engine/input/KeyCode.h"

namespace Engine {

// One line of an input script. Times are unscaled seconds since the script was attached.
// A click is two events: ClickDown finds its object's screen point, ClickUp lifts there.
enum class ScriptedInputKind { TouchDown, TouchMove, TouchUp, BackKey, Key, Stick, ClickDown, ClickUp };

struct ScriptedInputEvent {
    double time = 0.0;
    ScriptedInputKind kind = ScriptedInputKind::TouchDown;
    int finger = 0; // touches only
    float x = 0.0f; // screen pixels for touches, -1..1 for the stick
    float y = 0.0f;
    int line = 0; // source line, for messages
    std::string target; // clicks: the object's name or path
    KeyCode key = KeyCode::Escape; // keys only
};

} // namespace Engine
