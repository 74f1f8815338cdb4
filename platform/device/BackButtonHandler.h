#pragma once

#include "engine/core/MonoBehaviour.h"

// The phone's back key: while a window with a close button is shown, it closes that window
// (Game::UI::BackKeyClose); otherwise a first press shows "再次确认退出游戏" and a second press
// within 2 seconds of game time quits. Only on Android (the settings key "platform").
class BackButtonHandler : public Engine::MonoBehaviour {
public:
    float CountDown = 0.0f; // game time of the first press; 0 when none is pending
    bool IsTiming = false;

    void Update() override;
    void EixtDetection();

    // Whether the running platform is Android (settings "platform", default "Android").
    static bool IsAndroid();
};
