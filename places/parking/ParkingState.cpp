/*
 * Gives the parking's states their shared link to the parking, the offer rule applied to its
 * model, and the camera visit to its sign.
 */
#include "places/parking/ParkingState.h"

#include "characters/camera/CameraController.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingView.h"

namespace Game::Level::Parking::ParkingStates {

// Extends the base's list, so a derived state must chain to this one to get _parking as well.
Injection::InjectFieldList ParkingState::InjectFields() const {
    return Injection::Inject<&ParkingState::_parking>(EntityState::InjectFields());
}

bool ParkingState::IsPurchasable(const AreaController* area, int stars) const {
    return IsPurchasableIn(*_parking, *_parking->Model, area, stars);
}

void ParkingState::VisitWithCamera(UI::GameView* gameView) const {
    ::CameraController* camera = gameView ? gameView->CameraController.Get() : nullptr;
    EntityHudView* hud = _parking->View->HudView.Get();
    // The visit is optional: with no view, camera or sign the state carries on without it.
    if (!camera || !hud) return;
    camera->SetTarget(Engine::Ref<Engine::Transform>(&hud->transform()), nullptr, true);
    camera->ZoomIn(true, 10.0f, 0.8f);
}

} // namespace Game::Level::Parking::ParkingStates
