#pragma once

namespace Game::Level {

// Scene names of the camera components: "CameraController" {FollowTra, Camera, UiCamera},
// "PlayerCameraController" {Camera, PlayeTransform}, "SkyBoxController" {skyBox}.
void RegisterCameraComponents();

} // namespace Game::Level
