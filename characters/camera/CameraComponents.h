#pragma once

namespace Game::Level {

// Scene names of the camera rig's components: "CameraController" {FollowTra, Camera, UiCamera}.
void RegisterCameraComponents();

} // namespace Game::Level
