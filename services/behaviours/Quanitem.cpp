/*
 * Start takes the resting scale and the step size; Update then counts time and, once the interval
 * has passed and CanStep agrees, moves the scale one step and turns round at the ends.
 */
#include "services/behaviours/Quanitem.h"

#include "characters/camera/CameraController.h"
#include "characters/player/Joystick.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/CameraUtils.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"

namespace Game::Behaviours {

float Quanitem::Scale() const {
    return transform().localScale().x;
}

void Quanitem::Start() {
    _base = Scale();
    // Computed once, so a later change to size moves the upper end but not the step.
    _step = size / 5.0f;
}

bool Quanitem::CanStep() {
    if (_isui) return true;
    // The camera is looked up again until one is found, then kept.
    if (!_camera) {
        const UI::GameView* view = LoadResourceController::GetInstance().mGameView;
        if (view != nullptr && view->CameraController) _camera = view->CameraController->Camera;
    }
    return _camera && CameraUtils::IsInView(*_camera, transform().position());
}

void Quanitem::Update() {
    const UI::GameView* view = LoadResourceController::GetInstance().mGameView;
    // Leaves before the timer advances, so time under touch does not count towards the next step.
    if (view == nullptr || (view->Joystick && view->Joystick->IsTouched())) return;
    _timer += Engine::Time::deltaTime;
    if (_timer <= times) return;
    // Reset before CanStep, so an unseen ring is tested once per interval and not every frame.
    _timer = 0.0f;
    if (!CanStep()) return;
    const float scale = Scale() + (_growing ? _step : -_step);
    transform().SetLocalScale({scale, scale, scale});
    // The first step goes down before this turns it: from 1 with size 0.05, to 0.99, then up by
    // 0.01 to about 1.05.
    if (scale <= _base) _growing = true;
    if (scale >= _base + size) _growing = false;
}

} // namespace Game::Behaviours
