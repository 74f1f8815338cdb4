#include "characters/camera/CameraComponents.h"

#include "characters/camera/CameraController.h"
#include "engine/scene/ComponentRegistry.h"

namespace Game::Level {

void RegisterCameraComponents() {
    Engine::ComponentRegistry::Register<::CameraController>("CameraController")
        .Field("FollowTra", &::CameraController::FollowTra)
        .Field("Camera", &::CameraController::Camera);
}

} // namespace Game::Level
