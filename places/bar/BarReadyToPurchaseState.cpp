/*
 * Puts the bar on sale and carries the sale through to the bought state. Initialize shows the
 * sign, aims the camera and sets the walls, then hands the buy pad to a PaymentStep. When the
 * payment is complete, its callback runs UnlockOnItem, which records the purchase and switches
 * state. Dispose drops the level subscription and ends the payment.
 */
#include "places/bar/BarReadyToPurchaseState.h"

#include "characters/camera/CameraController.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/bar/BarController.h"
#include "places/bar/BarPurchasedState.h"
#include "places/bar/BarView.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"

namespace Game::Level::Bar::BarStates {

// Constructor and destructor are defined here because the header just forward-declares
// PaymentStep, and the unique_ptr needs the full type to delete it.
BarReadyToPurchaseState::BarReadyToPurchaseState() = default;
BarReadyToPurchaseState::~BarReadyToPurchaseState() = default;

Injection::InjectFieldList BarReadyToPurchaseState::InjectFields() const {
    return Injection::Inject<&BarReadyToPurchaseState::_gameView>(BarState::InjectFields());
}

void BarReadyToPurchaseState::Initialize() {
    BarView& view = *_bar->View;
    Price = _bar->Model->PricePurchase;
    EntityHudView* hud = view.HudView.Get();
    if (hud) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(false);
    VisitWithCamera();
    _active = true;
    // _active must already be set, or this first call would leave the walls untouched.
    OnLvlChanged(HotelLevel());
    _gameManager->LEVEL_CHANGED += {this, &BarReadyToPurchaseState::OnLvlChanged};
    // The coins fly to the sign, or to the bar itself when it has no sign.
    const Engine::Ref<Engine::Transform> coinsTo =
        hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : Engine::Ref<Engine::Transform>(&view.transform());
    if (ItemController* buy = _bar->ItemBuyUpdate()) {
        // Registers the pad (ITEM_ADDED) and buys at once when nothing is left to pay.
        _payment = std::make_unique<PaymentStep>(*_gameManager, *_bar->Model, *buy, _bar->Model->ID,
                                                 PaymentStep::PriceKind::Purchase, coinsTo);
        // Keep this last: with nothing left to pay the callback runs inside Begin and switches the
        // state before Begin returns.
        _payment->Begin([this] { UnlockOnItem(); });
    } else if (_bar->Model->PricePurchase <= 0) {
        // Without a buy pad no payment can be taken, so a bar priced 50 stays on offer while one
        // priced 0 unlocks here.
        UnlockOnItem();
    }
}

void BarReadyToPurchaseState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &BarReadyToPurchaseState::OnLvlChanged};
    // _payment is null when the bar has no buy pad.
    if (_payment) _payment->End();
}

void BarReadyToPurchaseState::OnLvlChanged(int level) {
    if (_active) _bar->View->UpdateWallsHiddenState(level);
}

void BarReadyToPurchaseState::VisitWithCamera() const {
    ::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr;
    EntityHudView* hud = _bar->View->HudView.Get();
    // The sign is the camera's target, so without it there is no visit.
    if (!camera || !hud) return;
    camera->SetTarget(Engine::Ref<Engine::Transform>(&hud->transform()), nullptr, true);
    camera->ZoomIn(true, 10.0f, 0.8f);
}

// Saves the purchase before the switch, so the bought state starts on a bar already recorded as
// bought.
void BarReadyToPurchaseState::UnlockOnItem() {
    BarModel& model = *_bar->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue.
    EntityController::SavePurchase(model, saved);
    EntityController::FlyPurchaseStars(*_gameManager, model);
    _bar->SwitchToState(std::make_unique<BarPurchasedState>());
}

} // namespace Game::Level::Bar::BarStates
