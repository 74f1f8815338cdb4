#include "services/behaviours/FacingCamera.h"

#include <cmath>

#include "characters/camera/CameraController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/CameraUtils.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"

namespace Game::Behaviours {
namespace {

constexpr float kFacing = 0.9999999f; // |dot| of two rotations less than a tenth of a degree apart

} // namespace

void FacingCamera::Update() {
    if (!cam) {
        const UI::GameView* view = LoadResourceController::GetInstance().mGameView;
        if (view != nullptr && view->CameraController) cam = view->CameraController->Camera;
        if (!cam) return;
    }
    Engine::Transform& self = transform();
    if (!CameraUtils::IsInView(*cam, self.position())) return;
    if (!_main) _main = Engine::Camera::main(); // looked up again only once it is gone
    if (!_main) return;
    const Engine::Vector3 toCamera = _main->transform().position() - self.position();
    if (toCamera.sqrMagnitude() < 1e-10f) return;
    const Engine::Quaternion wanted =
        Engine::Quaternion::LookRotation(toCamera) * Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
    const Engine::Quaternion now = self.rotation();
    // Once it faces the camera it stays untouched, so nothing that watches transforms redoes work.
    if (std::fabs(Engine::Quaternion::Dot(now, wanted)) > kFacing) return;
    self.SetRotation(Engine::Quaternion::Slerp(now, wanted, Engine::Time::deltaTime * TurnRate));
}

} // namespace Game::Behaviours
