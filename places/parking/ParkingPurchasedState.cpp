/*
 * Presents the parking as bought: the offer's walls and sign go, the meshes come, and the walls
 * follow the hotel level until Dispose.
 */
#include "places/parking/ParkingPurchasedState.h"

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingView.h"

namespace Game::Level::Parking::ParkingStates {

void ParkingPurchasedState::Initialize() {
    ParkingView& view = *_parking->View;
    view.HideWallsHiddenState();
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(true);
    if (EntityHudView* hud = view.HudView.Get()) hud->gameObject().SetActive(false);
    _active = true;
    // Draws the walls once for the current level, as the subscription below brings later changes
    // only; _active must already be true or this does nothing.
    OnLvlChanged(HotelLevel());
    _gameManager->LEVEL_CHANGED += {this, &ParkingPurchasedState::OnLvlChanged};
}

void ParkingPurchasedState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &ParkingPurchasedState::OnLvlChanged};
}

void ParkingPurchasedState::OnLvlChanged(int level) {
    if (_active) _parking->View->UpdateWallsPurchasedState(level);
}

} // namespace Game::Level::Parking::ParkingStates
