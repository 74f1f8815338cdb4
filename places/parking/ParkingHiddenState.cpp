/*
 * Keeps the parking out of sight while listening for the event that ends the wait. An unbought
 * parking leaves through OnProgressChanged, a bought one through OnAreaPurchased, and level
 * changes only redraw the walls. The handlers share _active, which is true from Initialize to
 * Dispose.
 */
#include "places/parking/ParkingHiddenState.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingPurchasedState.h"
#include "places/parking/ParkingReadyToPurchaseState.h"
#include "places/parking/ParkingView.h"

namespace Game::Level::Parking::ParkingStates {

void ParkingHiddenState::Initialize() {
    _area = _gameManager->FindArea(_parking->Model->Area);
    ParkingView& view = *_parking->View;
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(false);
    if (EntityHudView* hud = view.HudView.Get()) hud->gameObject().SetActive(false);
    view.HideWallsPurchasedState();
    view.HideWallsHiddenState();
    // Must be set before the direct OnLvlChanged call below, which otherwise returns without
    // updating the walls.
    _active = true;
    OnLvlChanged(HotelLevel());
    _gameManager->PROGRESS_CHANGED += {this, &ParkingHiddenState::OnProgressChanged};
    _gameManager->LEVEL_CHANGED += {this, &ParkingHiddenState::OnLvlChanged};
    // Only a parking saved as bought waits for its area (the offer itself follows the stars).
    if (_parking->Model->IsPurchased) _gameManager->AREA_PURCHASED += {this, &ParkingHiddenState::OnAreaPurchased};
}

void ParkingHiddenState::Dispose() {
    // Cleared first, so a handler that is still called after this point does nothing.
    _active = false;
    _gameManager->PROGRESS_CHANGED -= {this, &ParkingHiddenState::OnProgressChanged};
    _gameManager->LEVEL_CHANGED -= {this, &ParkingHiddenState::OnLvlChanged};
    _gameManager->AREA_PURCHASED -= {this, &ParkingHiddenState::OnAreaPurchased};
}

void ParkingHiddenState::OnLvlChanged(int level) {
    if (_active) _parking->View->UpdateWallsHiddenState(level);
}

void ParkingHiddenState::OnProgressChanged(int stars) {
    // A parking already bought must not be offered for sale again, however many stars arrive.
    if (!_active || _parking->Model->IsPurchased) return;
    if (IsPurchasable(_area, stars)) _parking->SwitchToState(std::make_unique<ParkingReadyToPurchaseState>());
}

void ParkingHiddenState::OnAreaPurchased(AreaController* area) {
    // The event can report another area, so both the area's identity and its bought flag are
    // checked before switching.
    if (!_active || !area || area->Area != _parking->Model->Area || !area->Model->IsPurchased) return;
    _parking->SwitchToState(std::make_unique<ParkingPurchasedState>());
}

} // namespace Game::Level::Parking::ParkingStates
