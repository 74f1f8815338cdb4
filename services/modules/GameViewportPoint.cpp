/*
 * Projects a world point through the first camera found, the rig's before the main one. With
 * neither, the result is empty, so callers must test it before use.
 */
#include "services/modules/GameViewportPoint.h"

#include "characters/camera/CameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "flow/GameView.h"

namespace Game::Level::Interface {

std::optional<Engine::Vector3> GameViewportPoint(const UI::GameView* gameView, Engine::Vector3 worldPoint) {
    Engine::Camera* camera = nullptr;
    if (gameView && gameView->CameraController) camera = gameView->CameraController->Camera.Get();
    if (!camera) camera = Engine::Camera::main().Get();
    if (!camera) {
        // Static, so shared by all calls: after the first warning later failures stay quiet.
        static bool warned = false;
        if (!warned) Engine::Log::Warning("interface: no game camera, nothing placed over the hotel");
        warned = true;
        return std::nullopt;
    }
    return camera->WorldToViewportPoint(worldPoint);
}

} // namespace Game::Level::Interface
