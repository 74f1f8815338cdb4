#include "characters/camera/CameraController.h"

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
    _target = std::move(target);
}
