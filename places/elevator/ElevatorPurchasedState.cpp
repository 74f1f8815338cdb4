/*
 * Puts the bought elevator into use: it sets the flag that the door trigger checks, removes sign
 * and lock, and offers the travel pad. While it lasts, the outside walls follow the hotel level.
 */
#include "places/elevator/ElevatorPurchasedState.h"

#include "flow/GameManager.h"
#include "places/common/ItemController.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorView.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorPurchasedState::Initialize() {
    ElevatorView& view = *_elevator->View;
    view.IsBuy = true;
    ShowHud(false);
    ShowMeshes(true);
    view.SetLockObj(false);
    // Shown once for the present level, because the event below reports only later changes.
    ShowOutsideWalls(HotelLevel());
    _active = true;
    _gameManager->LEVEL_CHANGED += {this, &ElevatorPurchasedState::OnLvlChanged};
    if (ItemController* travel = _elevator->ShowHudItem()) _gameManager->AddItem(travel, true);
}

void ElevatorPurchasedState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &ElevatorPurchasedState::OnLvlChanged};
}

void ElevatorPurchasedState::OnLvlChanged(int level) {
    if (_active) ShowOutsideWalls(level);
}

} // namespace Game::Level::Elevator::ElevatorState
