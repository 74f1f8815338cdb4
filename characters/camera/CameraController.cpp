#include "characters/camera/CameraController.h"

#include <algorithm>
#include <utility>

void CameraController::SetTarget(Engine::Ref<Engine::Transform> target, std::function<void()> action,
                                 bool isEnqueue) {
    if (!target) return;
    _queued.push_back({std::move(target), std::move(action)});
}

void CameraController::ZoomIn(bool isAutoZoomOut, float speed, float duration) {
    IsAutoZoomOut = isAutoZoomOut;
    _speedPosition = speed;
    _duration = duration;
}

void CameraController::SetTargetNoTween(Engine::Ref<Engine::Transform> target, bool) {
    if (target && target != PlayerTransform &&
        std::find(_prevUnlockQueue.begin(), _prevUnlockQueue.end(), target) == _prevUnlockQueue.end())
        _prevUnlockQueue.push_back(target);
    _target = std::move(target);
}

void CameraController::OnCompassZoom(Engine::Ref<Engine::Transform> target, float speed, float duration) {
    if (!target) return;
    SetTarget(std::move(target), {}, false);
    ZoomIn(true, speed, duration);
}
