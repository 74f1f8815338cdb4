/*
 * Keeps the elevator out of sight and listens for area purchases until its own area is bought,
 * then lets the hotel level choose the next state.
 */
#include "places/elevator/ElevatorHiddenState.h"

#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/elevator/ElevatorController.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorHiddenState::Initialize() {
    ShowHud(false);
    ShowMeshes(false);
    HideBothWallSets();
    _active = true;
    _gameManager->AREA_PURCHASED += {this, &ElevatorHiddenState::OnAreaPurchased};
}

void ElevatorHiddenState::Dispose() {
    // The flag pairs each subscription with one removal, so a repeated call does nothing.
    if (!_active) return;
    _active = false;
    _gameManager->AREA_PURCHASED -= {this, &ElevatorHiddenState::OnAreaPurchased};
}

void ElevatorHiddenState::OnAreaPurchased(AreaController* area) {
    // Purchases of other areas are ignored. The switch replaces this state, so nothing may follow
    // it here.
    if (_active && area && area->Area == _elevator->Model->Area) SwitchByLevel();
}

} // namespace Game::Level::Elevator::ElevatorState
