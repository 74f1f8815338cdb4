/*
 * Moves this holder toward PlayeTransform; a frame of 0.02 s covers 0.1 of the gap, and without a
 * target it stays put.
 */
#include "characters/camera/PlayerCameraController.h"

#include <algorithm>

#include "engine/core/Time.h"

void PlayerCameraController::Update() {
    const Engine::Transform* followed = PlayeTransform.Get();
    if (followed == nullptr) return;
    const float step = std::clamp(Engine::Time::deltaTime * Glide, 0.0f, 1.0f);
    transform().SetPosition(Engine::Vector3::Lerp(transform().position(), followed->position(), step));
}
