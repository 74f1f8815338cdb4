/*
 * Polls the back key once a frame and decides between closing a window, asking for confirmation
 * and quitting. CountDown doubles as state: nonzero means a first press is pending.
 */
#include "platform/device/BackButtonHandler.h"

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Settings.h"
#include "engine/input/Input.h"
#include "framework/ui/BackKeyClose.h"
#include "platform/device/AndroidHelper.h"

bool BackButtonHandler::IsAndroid() {
    return Engine::Settings::GetString("platform", "Android") == "Android";
}

void BackButtonHandler::Update() {
    if (IsAndroid()) EixtDetection();
}

void BackButtonHandler::EixtDetection() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
        if (Game::UI::BackKeyClose::PressCurrent()) {
            // A window on top closes as its close button would; nothing counts toward quitting.
        } else if (CountDown != 0.0f) {
            Engine::Application::Quit();
        } else {
            CountDown = Engine::Time::time;
            IsTiming = true;
            AndroidHelper::ShowToast("再次确认退出游戏");
        }
    }
    // Drops a pending press after two seconds: pressed at 10.0, a second press at 11.5 quits,
    // while one at 13.0 asks again.
    if (IsTiming && Engine::Time::time - CountDown > 2.0f) {
        CountDown = 0.0f;
        IsTiming = false;
    }
}
