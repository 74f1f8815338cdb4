#pragma once

namespace Engine {

// One line of an input script. Times are unscaled seconds since the script was attached.
enum class ScriptedInputKind { TouchDown, TouchMove, TouchUp, BackKey, Stick };

struct ScriptedInputEvent {
    double time = 0.0;
    ScriptedInputKind kind = ScriptedInputKind::TouchDown;
    int finger = 0; // touches only
    float x = 0.0f; // screen pixels for touches, -1..1 for the stick
    float y = 0.0f;
    int line = 0; // source line, for messages
};

} // namespace Engine
