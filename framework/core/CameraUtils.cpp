#include "framework/core/CameraUtils.h"

#include "engine/core/Transform.h"

bool CameraUtils::IsInView(const Engine::Camera& camera, Engine::Vector3 worldPoint) {
    const Engine::Vector3 offset = worldPoint - camera.transform().position();
    const Engine::Vector3 direction =
        offset.magnitude() > 0.00001f ? offset.normalized() : Engine::Vector3::zero();
    if (!(Engine::Vector3::Dot(direction, camera.forward()) > 0.0f)) return false;
    const Engine::Vector3 viewport = camera.WorldToViewportPoint(worldPoint);
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}
