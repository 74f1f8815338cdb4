/*
 * Keeps a pad's progress bar in step with its model and turned toward the camera. OnModelChanged
 * sets visibility and fill when the model changes, while Update handles only the rotation, frame
 * by frame.
 */
#include "places/common/ItemFillBarView.h"

#include "characters/camera/CameraController.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/CameraUtils.h"
#include "flow/GameView.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

void ItemFillBarView::OnModelChanged(ItemModel* model) {
    if (!_fillBar) return;
    const bool pending = model->Duration > 0.0f;
    if (_fillBar->_holder) _fillBar->_holder->SetActive(pending);
    if (_fillBar->_marker) _fillBar->_marker->SetActive(pending);
    // A bar being hidden keeps its old fill, which is written again once work is pending.
    if (!pending || !_fillBar->_fillImage) return;
    // A nominal of 0 with work pending would divide by zero: such a bar shows full.
    const float fill = model->DurationNominal > 0.0f ? model->Duration / model->DurationNominal : 1.0f;
    // With 3 left of a nominal 4 the bar shows 0.75.
    _fillBar->_fillImage->SetFillAmount(fill);
}

void ItemFillBarView::Update() {
    const auto* gameView = LoadResourceController::GetInstance().mGameView;
    if (!gameView || !_fillBar) return;
    // Looked up until the game view has a camera, then kept.
    if (!cam && gameView->CameraController) cam = gameView->CameraController->Camera;
    if (!cam || !CameraUtils::IsInView(*cam, Position())) return;
    const Engine::Ref<Engine::Camera> main = Engine::Camera::main();
    if (!main) return;
    Engine::Transform& bar = _fillBar->transform();
    const Engine::Vector3 toCamera = main->transform().position() - bar.position();
    // A zero vector gives LookRotation no direction to face.
    if (toCamera.sqrMagnitude() <= 0.0f) return;
    const Engine::Quaternion current = bar.rotation();
    // At 0.02 s per frame the factor is 0.2, so each frame covers a fifth of the remaining turn.
    const Engine::Quaternion wanted =
        Engine::Quaternion::Slerp(current, Engine::Quaternion::LookRotation(toCamera), Engine::Time::deltaTime * TurnSpeed);
    // Only a real change is written (the engine's equality of rotations).
    if (Engine::Quaternion::Dot(current, wanted) > 0.999999f) return;
    bar.SetRotation(wanted);
}

} // namespace Game::Level
