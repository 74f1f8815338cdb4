#pragma once

#include "engine/core/MonoBehaviour.h"

// The on-screen joystick of the start scene (GameView.Joystick). Its enabled flag gates the
// player's input; it is switched off while the camera follows the first guest.
class Joystick : public Engine::MonoBehaviour {
public:
    bool IsTouched() const { return _isTouched; }

private:
    bool _isTouched = false;
};
