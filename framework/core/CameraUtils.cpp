#include "framework/core/CameraUtils.h"

#include "engine/core/Transform.h"

// The camera's kept projection (taken again only when the camera moved) serves both tests: the point lies in
// front (its depth along the camera's forward is positive) and inside the viewport.
bool CameraUtils::IsInView(const Engine::Camera& camera, Engine::Vector3 worldPoint) {
    const Engine::Camera::Projection& projection = camera.CurrentProjection();
    const Engine::Vector3 offset = worldPoint - projection.eye;
    if (!(offset.magnitude() > 0.00001f)) return false;
    const Engine::Vector3 screen = projection.WorldToScreenPoint(worldPoint);
    if (!(screen.z > 0.0f)) return false;
    const float x = screen.x / projection.pixelWidth;
    const float y = screen.y / projection.pixelHeight;
    return x >= 0.0f && x <= 1.0f && y >= 0.0f && y <= 1.0f;
}
