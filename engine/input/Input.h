#pragma once

#include <memory>
#include <vector>

#include "engine/input/InputFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

class InputSource;

// What the game reads of the touch screen, the back key and the joystick. The state advances by
// itself at the first read of each frame (Time::frameCount), polling the attached source, so no
// frame-loop hook is needed and a headless run sees the same input on the same frames.
class Input {
public:
    static void SetSource(std::unique_ptr<InputSource> source); // time 0 of the source is now
    static void Reset();                                        // no source, no touches

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool GetKeyDown(KeyCode key);
    static Vector2 JoystickDirection(); // the scripted joystick, each axis in -1..1

    // The primary mouse button, as a phone reports it: the first finger that touches while no
    // other finger holds the button presses it, and lifting that finger releases it. Button 0
    // is the only one; any other number reads as never pressed. The position is the holding
    // finger's, and stays where the button was last held.
    static bool GetMouseButtonDown(int button); // pressed this frame
    static bool GetMouseButton(int button);     // held this frame (the press and release frames too)
    static bool GetMouseButtonUp(int button);   // released this frame
    static Vector2 mousePosition();

private:
    static InputFrame& Current();
};

} // namespace Engine
