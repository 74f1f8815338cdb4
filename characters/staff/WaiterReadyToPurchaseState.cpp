/*
 * Offers the waiter for sale: shows its sign, hides its figure, sends the camera there and starts
 * the payment on its pad. When nothing is left to pay, Unlock saves the purchase and switches to
 * idling, and leaving the state ends the payment.
 */
#include "characters/staff/WaiterReadyToPurchaseState.h"

#include "characters/camera/CameraController.h"
#include "characters/staff/WaiterIdleState.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/common/EntityController.h"
#include "places/common/PaymentStep.h"
#include "places/common/WaiterController.h"

namespace Game::Level::Waiter {

// Constructor and destructor are defined here because the header only forward-declares
// PaymentStep, and unique_ptr needs the complete type to delete it.
WaiterReadyToPurchaseState::WaiterReadyToPurchaseState() = default;
WaiterReadyToPurchaseState::~WaiterReadyToPurchaseState() = default;

Injection::InjectFieldList WaiterReadyToPurchaseState::InjectFields() const {
    // Extends the inherited field list; without the base call the waiter itself would not be
    // injected.
    return Injection::Inject<&WaiterReadyToPurchaseState::_gameView>(WaiterState::InjectFields());
}

void WaiterReadyToPurchaseState::Initialize() {
    EntityHudView* hud = _waiter->View->HudView.Get();
    if (hud) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (WaiterUnitView* figure = _waiter->UnitView()) figure->Hide();
    const Engine::Ref<Engine::Transform> sign = hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : _waiter->Transform();
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        camera->SetTarget(sign, nullptr, true);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
    // Read before the payment begins, so it keeps the amount due on entry.
    Price = _waiter->Model->PricePurchase;
    if (ItemController* buy = _waiter->ItemBuyUpdate()) {
        // Registers the pad (ITEM_ADDED) and buys at once when nothing is left to pay.
        _payment = std::make_unique<PaymentStep>(*_gameManager, *_waiter->Model, *buy, _waiter->Model->ID,
                                                 PaymentStep::PriceKind::Purchase, sign);
        // Begin can run Unlock straight away, which switches state while Initialize is still
        // running. Anything that this state needs must therefore be set up above.
        _payment->Begin([this] { Unlock(); });
    } else if (_waiter->Model->PricePurchase <= 0) {
        Unlock();
    }
}

void WaiterReadyToPurchaseState::Dispose() {
    // There is no payment when the waiter has no pad.
    if (_payment) _payment->End();
}

// The purchase is saved before the switch, and the idle state then shows the figure that this
// state hid.
void WaiterReadyToPurchaseState::Unlock() {
    EntityModel& model = *_waiter->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue.
    EntityController::SavePurchase(model, saved);
    if (WaiterUnitView* figure = _waiter->UnitView()) figure->PlayUnitParticles();
    _waiter->SwitchToState(std::make_unique<WaiterIdleState>());
}

} // namespace Game::Level::Waiter
