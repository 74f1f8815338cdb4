/*
 * Keeps the elevator locked while the hotel level is too low to buy it. Initialize sets the locked
 * look and subscribes to the buy pad and to level changes; Dispose undoes both subscriptions. Each
 * level change refreshes the outside walls and may hand over to ElevatorReadyToPurchaseState,
 * while a player stepping on the pad gets a notice and the pause state. Both handlers do nothing
 * unless _active is set, which holds from Initialize to Dispose.
 */
#include "places/elevator/ElevatorWaitForLevelState.h"

#include <memory>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "flow/GameManager.h"
#include "places/common/ItemController.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorReadyToPurchaseState.h"
#include "places/elevator/ElevatorView.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorWaitForLevelState::Initialize() {
    ElevatorModel& model = *_elevator->Model;
    ElevatorView& view = *_elevator->View;
    model.IsLocked = true;
    model.SetChanged();
    view.SetLockObj(true);
    ShowHud(true);
    if (EntityHudView* hud = view.HudView.Get()) hud->Locked();
    ShowMeshes(true);
    view.CloseDoor(Hotel());
    ShowOutsideWalls(HotelLevel());
    _active = true;
    if (ItemController* pad = _elevator->BuyUpdateItem()) {
        _gameManager->AddItem(pad, true);
        pad->PLAYER_ON_ITEM += {this, &ElevatorWaitForLevelState::OnPlayerOnItem};
    }
    _gameManager->LEVEL_CHANGED += {this, &ElevatorWaitForLevelState::OnLvlChanged};
}

void ElevatorWaitForLevelState::Dispose() {
    // Without an earlier Initialize there is nothing to undo, and a second call finds the flag
    // already cleared.
    if (!_active) return;
    _active = false;
    if (ItemController* pad = _elevator->BuyUpdateItem()) {
        _gameManager->RemoveItem(pad);
        pad->PLAYER_ON_ITEM -= {this, &ElevatorWaitForLevelState::OnPlayerOnItem};
    }
    _gameManager->LEVEL_CHANGED -= {this, &ElevatorWaitForLevelState::OnLvlChanged};
}

void ElevatorWaitForLevelState::OnLvlChanged(int level) {
    if (!_active) return;
    ShowOutsideWalls(level);
    // The switch comes last, so nothing here runs on this state once it has been replaced.
    if (ElevatorController::IsPurchasable(level, _elevator->Model->TargetPurchaseValue))
        _elevator->SwitchToState(std::make_unique<ElevatorReadyToPurchaseState>());
}

void ElevatorWaitForLevelState::OnPlayerOnItem(ItemController* pad) {
    if (!_active || !pad) return;
    _gameManager->FireNotificationNeedLvl(pad->Transform()->position(), _elevator->Model->TargetPurchaseValue);
    if (_gameManager->Player) _gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    _gameManager->AddItem(pad, true);
}

} // namespace Game::Level::Elevator::ElevatorState
