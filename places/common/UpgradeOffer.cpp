/*
 * Runs one upgrade offer for a place, from Begin to End. Begin stores the rule, starts the payment
 * on the pad and subscribes to progress changes; each change leads to Check, which shows or hides
 * the HUD and adds or removes the pad as the rule says. The manager, model, pad and HUD are held
 * but not owned, so they must outlive the offer.
 */
#include "places/common/UpgradeOffer.h"

#include <any>
#include <utility>

#include "characters/camera/CameraController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/core/GameObject.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/common/EntityHudView.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

using Config::ConstConfig;
using Events::EventManager;

UpgradeOffer::UpgradeOffer(GameManager& manager, UI::GameView* gameView, EntityModel& model, ItemController* pad,
                           EntityHudView* hud, Engine::Ref<Engine::Transform> coinsTo,
                           Engine::Ref<Engine::Transform> cameraTo)
    : _manager(manager), _gameView(gameView), _model(model), _pad(pad), _hud(hud), _cameraTo(std::move(cameraTo)),
      _coinsTo(std::move(coinsTo)) {}

UpgradeOffer::~UpgradeOffer() {
    End();
}

int UpgradeOffer::BuildStars() const {
    return _manager.Model->LoadStar(Config::StarType::Build);
}

void UpgradeOffer::Begin(Rule rule, Paid paid) {
    _rule = std::move(rule);
    _price = _model.PriceUpdate;
    if (_hud) _hud->ReadyToUpdate();
    _active = true;
    // Comes after _active is set, as Check returns at once while the offer is inactive. It settles
    // the HUD and pad from the stars already saved, without waiting for a change.
    Check(BuildStars());
    if (_pad) {
        _payment = std::make_unique<PaymentStep>(_manager, _model, *_pad, PaymentStep::UpdateResidueName(_model.ID),
                                                 PaymentStep::PriceKind::Update, _coinsTo);
        // The condition reads the saved stars afresh whenever it is asked, so it follows the
        // rule's present answer and turns false once End clears _active.
        _payment->Begin(std::move(paid), [this] { return _active && _rule(BuildStars()); },
                        PaymentStep::AtZero::CompleteAndContinue, PaymentStep::Registration::ListenOnly);
    }
    _manager.PROGRESS_CHANGED += {this, &UpgradeOffer::Check};
    EventManager::Instance().onEvent(ConstConfig::Event_InputFloodNums, this, [this](const std::any&) { FloodNumClick(); });
}

// Callable more than once: the flag lets only the first call after Begin do the work. Both
// subscriptions point at this object, so they must be removed before it goes, which the destructor
// ensures by calling End.
void UpgradeOffer::End() {
    if (!_active) return;
    _active = false;
    if (_payment) _payment->End();
    _manager.PROGRESS_CHANGED -= {this, &UpgradeOffer::Check};
    EventManager::Instance().offEvent(ConstConfig::Event_InputFloodNums, this);
}

void UpgradeOffer::Check(int stars) {
    if (!_active) return;
    const bool open = _rule(stars);
    // Read before SetActive changes it, so that the camera moves only when the HUD goes from
    // hidden to shown. Later star changes with the offer still open leave the camera alone.
    const bool wasShown = _hud && _hud->gameObject().activeSelf();
    if (_hud) _hud->gameObject().SetActive(open);
    if (!open) {
        _manager.RemoveItem(_pad);
        return;
    }
    _manager.AddItem(_pad, true);
    if (wasShown || !_hud) return;
    if (::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr) {
        camera->SetTarget(_cameraTo, nullptr, false);
        camera->ZoomIn(true, 10.0f, 0.8f);
    }
}

void UpgradeOffer::FloodNumClick() {
    // Answers only while the HUD is visible in the scene, so an offer whose rule is closed ignores
    // the event.
    if (_active && _hud && _hud->gameObject().activeInHierarchy())
        LoadResourceController::GetInstance().InputFloodNums(_model.PriceUpdate);
}

} // namespace Game::Level
