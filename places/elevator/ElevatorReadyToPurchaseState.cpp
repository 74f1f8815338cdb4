/*
 * Offers the elevator for sale and completes the purchase. Initialize dresses the scene,
 * subscribes to level changes and starts the payment step, whose callback is UnlockOnItem. That
 * saves the purchase, announces it and switches to the purchased state, which can happen before
 * Initialize has returned if nothing is left to pay.
 */
#include "places/elevator/ElevatorReadyToPurchaseState.h"

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "flow/GameManager.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "places/elevator/ElevatorController.h"
#include "places/elevator/ElevatorPurchasedState.h"
#include "places/elevator/ElevatorView.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Elevator::ElevatorState {

// Defined here because the header only forward-declares PaymentStep, and the unique_ptr needs the
// complete type to delete it.
ElevatorReadyToPurchaseState::ElevatorReadyToPurchaseState() = default;
ElevatorReadyToPurchaseState::~ElevatorReadyToPurchaseState() = default;

void ElevatorReadyToPurchaseState::Initialize() {
    ElevatorModel& model = *_elevator->Model;
    ElevatorView& view = *_elevator->View;
    Price = model.PricePurchase;
    model.IsLocked = false;
    model.SetChanged();
    view.SetLockObj(true);
    ShowHud(true);
    EntityHudView* hud = view.HudView.Get();
    if (hud) hud->ReadyToPuchase();
    ShowMeshes(true);
    // Both sets are cleared first; the outside piece for the current level is shown again a few
    // lines below.
    HideBothWallSets();
    view.CloseDoor(Hotel());
    ShowOutsideWalls(HotelLevel());
    // Flag and subscription must come before the payment starts. A price of 0 buys at once and
    // ends this state; with the flag still false, Dispose would return early and leave the payment
    // unended.
    _active = true;
    _gameManager->LEVEL_CHANGED += {this, &ElevatorReadyToPurchaseState::OnLvlChanged};
    // Coins fly to the sign, or to the elevator itself when it has no sign.
    const Engine::Ref<Engine::Transform> coinsTo =
        hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : Engine::Ref<Engine::Transform>(&view.transform());
    if (ItemController* buy = _elevator->BuyUpdateItem()) {
        // Registers the pad (ITEM_ADDED) and buys at once when nothing is left to pay.
        _payment = std::make_unique<PaymentStep>(*_gameManager, model, *buy, model.ID,
                                                 PaymentStep::PriceKind::Purchase, coinsTo);
        _payment->Begin([this] { UnlockOnItem(); });
    } else if (model.PricePurchase <= 0) {
        // Without a pad there is no payment step, so a free elevator is bought directly.
        UnlockOnItem();
    }
}

void ElevatorReadyToPurchaseState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &ElevatorReadyToPurchaseState::OnLvlChanged};
    if (_payment) _payment->End();
}

void ElevatorReadyToPurchaseState::OnLvlChanged(int level) {
    if (_active) ShowOutsideWalls(level);
}

void ElevatorReadyToPurchaseState::UnlockOnItem() {
    // Opened here because the purchased state does not move the doors; from then on the door
    // trigger does.
    _elevator->View->OpenDoor(Hotel());
    ElevatorModel& model = *_elevator->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue.
    EntityController::SavePurchase(model, saved);
    // Fired after the save, so listeners find the purchase already recorded.
    _gameManager->FireElevatorPurchased();
    LoadResourceController::GetInstance().AwaitToDayTask(Config::TaskType::BuildHotel);
    // Everything below runs on this state after the switch: keep what it needs first.
    GameManager* gameManager = _gameManager;
    _elevator->SwitchToState(std::make_unique<ElevatorPurchasedState>());
    // Goes through the local copy, since this state has been replaced by now. A level without a
    // player skips the pause.
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
}

} // namespace Game::Level::Elevator::ElevatorState
