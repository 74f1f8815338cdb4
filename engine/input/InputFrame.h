#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

// What the input devices report for one frame. Sources write it; Input reads it.
class InputFrame {
public:
    // Starts a new frame: lifted fingers leave, the others become stationary, keys are released.
    void NextFrame();

    // Each returns false (and changes nothing) when the finger is in the wrong state.
    bool Press(int finger, Vector2 position);
    bool Move(int finger, Vector2 position);
    bool Release(int finger, Vector2 position);
    void PressBack();
    void PressKey(KeyCode key);
    void SetStick(Vector2 direction) { stick_ = direction; }
    void Clear();

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* Find(int finger) const;
    bool backKeyDown() const;
    bool keyDown(KeyCode key) const;
    Vector2 stick() const { return stick_; }

private:
    Touch* FindMutable(int finger);

    std::vector<Touch> touches_; // in the order the fingers went down
    std::uint32_t keysDown_ = 0; // one bit per KeyCode pressed this frame
    Vector2 stick_;
};

} // namespace Engine
