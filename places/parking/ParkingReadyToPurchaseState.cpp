/*
 * Puts the parking up for sale and completes the purchase. Initialize shows the sign and the
 * offer's walls, then gives the buy pad to a PaymentStep whose callback is UnlockOnItem. That
 * callback saves the purchase and replaces this state with ParkingPurchasedState.
 */
#include "places/parking/ParkingReadyToPurchaseState.h"

#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingPurchasedState.h"
#include "places/parking/ParkingView.h"

namespace Game::Level::Parking::ParkingStates {

// Constructor and destructor are defined here because the header only forward-declares
// PaymentStep, and destroying the unique_ptr needs the complete type.
ParkingReadyToPurchaseState::ParkingReadyToPurchaseState() = default;
ParkingReadyToPurchaseState::~ParkingReadyToPurchaseState() = default;

Injection::InjectFieldList ParkingReadyToPurchaseState::InjectFields() const {
    return Injection::Inject<&ParkingReadyToPurchaseState::_gameView>(ParkingState::InjectFields());
}

void ParkingReadyToPurchaseState::Initialize() {
    ParkingView& view = *_parking->View;
    Price = _parking->Model->PricePurchase;
    EntityHudView* hud = view.HudView.Get();
    if (hud) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(false);
    view.HideWallsPurchasedState();
    VisitWithCamera(_gameView);
    // Set, like the subscription below, before the payment begins: Begin can complete at once and
    // replace this state, and Dispose must then find something to undo.
    _active = true;
    OnLvlChanged(HotelLevel());
    _gameManager->LEVEL_CHANGED += {this, &ParkingReadyToPurchaseState::OnLvlChanged};
    const Engine::Ref<Engine::Transform> coinsTo =
        hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : Engine::Ref<Engine::Transform>(&view.transform());
    if (ItemController* buy = _parking->ItemBuyUpdate()) {
        // Registers the pad (ITEM_ADDED) and buys at once when nothing is left to pay.
        _payment = std::make_unique<PaymentStep>(*_gameManager, *_parking->Model, *buy, _parking->Model->ID,
                                                 PaymentStep::PriceKind::Purchase, coinsTo);
        _payment->Begin([this] { UnlockOnItem(); });
    } else if (_parking->Model->PricePurchase <= 0) {
        UnlockOnItem();
    }
}

void ParkingReadyToPurchaseState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &ParkingReadyToPurchaseState::OnLvlChanged};
    if (_payment) _payment->End();
}

void ParkingReadyToPurchaseState::OnLvlChanged(int level) {
    if (_active) _parking->View->UpdateWallsHiddenState(level);
}

void ParkingReadyToPurchaseState::UnlockOnItem() {
    ParkingModel& model = *_parking->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue.
    EntityController::SavePurchase(model, saved);
    EntityController::FlyPurchaseStars(*_gameManager, model);
    VisitWithCamera(_gameView);
    // Comes last because it replaces this state; no member should be used after it.
    _parking->SwitchToState(std::make_unique<ParkingPurchasedState>());
}

} // namespace Game::Level::Parking::ParkingStates
