/*
 * Runs a worker's hire offer: registers the pad, takes the payment and withdraws both when the
 * offer ends. OfferPad is separate from Begin so that the owning state picks the moment the pad
 * appears. End undoes both, but only after Begin has run, and the destructor calls it too, so the
 * event callback that captures this object does not outlive it.
 */
#include "characters/staff/StaffHireOffer.h"

#include "characters/camera/CameraController.h"
#include "data/config/ConstConfig.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/common/EntityHudView.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Staff {

using Config::ConstConfig;
using Events::EventManager;

StaffHireOffer::StaffHireOffer(GameManager& manager, EntityModel& model, ItemController* buyPad, EntityHudView* hud,
                               Engine::Ref<Engine::Transform> sign)
    : _manager(manager), _model(model), _buyPad(buyPad), _hud(hud), _sign(std::move(sign)) {}

StaffHireOffer::~StaffHireOffer() {
    End();
}

void StaffHireOffer::OfferPad() {
    if (_buyPad) _manager.AddItem(_buyPad, true);
}

void StaffHireOffer::Begin(std::function<void()> hired) {
    _listening = true;
    EventManager::Instance().onEvent(ConstConfig::Event_InputFloodNums, this,
                                     [this](const std::any& payload) { FloodNumClick(payload); });
    if (_buyPad) {
        // The state has registered the pad; the payment only listens to it.
        _payment = std::make_unique<PaymentStep>(_manager, _model, *_buyPad, _model.ID,
                                                 PaymentStep::PriceKind::Purchase, _sign);
        _payment->Begin(std::move(hired), {}, PaymentStep::AtZero::Complete, PaymentStep::Registration::ListenOnly);
    } else if (_model.PricePurchase <= 0) {
        // Without a pad there is nowhere to pay, so only a price of 0 or less completes the hire
        // here.
        hired();
    }
}

void StaffHireOffer::End() {
    if (!_listening) return;
    // Cleared first, so that the destructor's End after an explicit one returns at the check
    // above.
    _listening = false;
    EventManager::Instance().offEvent(ConstConfig::Event_InputFloodNums, this);
    if (_payment) _payment->End();
    _manager.RemoveItem(_buyPad);
}

void StaffHireOffer::FloodNumClick(const std::any&) const {
    // The subscription lasts as long as the offer, so the sign's visibility is tested when the
    // event comes. The price is also read from the model at that moment.
    if (_listening && _hud && _hud->gameObject().activeInHierarchy())
        LoadResourceController::GetInstance().InputFloodNums(_model.PricePurchase);
}

void StaffHireOffer::VisitSign(UI::GameView* gameView, Engine::Ref<Engine::Transform> sign,
                               std::function<void()> arrived) {
    ::CameraController* camera = gameView ? gameView->CameraController.Get() : nullptr;
    // With no camera the visit is skipped and the arrival callback is not run.
    if (!camera) return;
    camera->SetTarget(std::move(sign), std::move(arrived), true);
    camera->ZoomIn(true, 10.0f, 0.8f);
}

} // namespace Game::Level::Staff
