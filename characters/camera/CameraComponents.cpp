/*
 * Registers the three camera components under their scene names and ties each field name to a C++
 * member. The strings are separate from the members, so renaming a member leaves the scene name
 * unchanged.
 */
#include "characters/camera/CameraComponents.h"

#include "characters/camera/CameraController.h"
#include "characters/camera/PlayerCameraController.h"
#include "characters/camera/SkyBoxController.h"
#include "engine/graphics/MaterialField.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level {

void RegisterCameraComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<::CameraController>("CameraController")
        .Field("FollowTra", &::CameraController::FollowTra)
        .Field("Camera", &::CameraController::Camera)
        .Field("UiCamera", &::CameraController::UiCamera);
    // "PlayeTransform" is the field's spelling in both the string and the member; scene data has
    // to use it as it stands.
    ComponentRegistry::Register<::PlayerCameraController>("PlayerCameraController")
        .Field("Camera", &::PlayerCameraController::Camera)
        .Field("PlayeTransform", &::PlayerCameraController::PlayeTransform);
    ComponentRegistry::Register<::SkyBoxController>("SkyBoxController")
        .Field("skyBox", &::SkyBoxController::skyBox);
}

} // namespace Game::Level
