/*
 * Sells reception levels for as long as the reception lives. CheckIsUpdatable runs at the start
 * and on each PROGRESS_CHANGED, and opens or closes the sign and the upgrade pad together. The
 * PaymentStep listens to that pad and calls OnUpgradePaid, which raises and saves the level, then
 * checks the offer again for the next one. Build stars are the progress value throughout.
 */
#include "places/reception/ReceptionIdleState.h"

#include <memory>

#include "characters/camera/CameraController.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/model/GameModel.h"
#include "data/model/StarType.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/common/EntityUpdatableController.h"
#include "places/common/ItemController.h"
#include "places/common/PaymentStep.h"
#include "places/common/ReceptionView.h"
#include "places/reception/ReceptionController.h"

namespace Game::Level::Reception::ReceptionState {

Injection::InjectFieldList ReceptionIdleState::InjectFields() const {
    return Injection::Inject<&ReceptionIdleState::_gameManager, &ReceptionIdleState::_gameView>(
        ReceptionState::InjectFields());
}

void ReceptionIdleState::Initialize() {
    Price = _reception->Model->PriceUpdate;
    // Offers the pad if the rule already holds; the payment step below is created with ListenOnly
    // and leaves that to CheckIsUpdatable.
    CheckIsUpdatable(BuildStars());
    if (ItemController* buy = _reception->ItemBuyUpdate()) {
        EntityHudView* hud = _reception->View->HudView.Get();
        _payment = std::make_unique<PaymentStep>(
            *_gameManager, *_reception->Model, *buy, _reception->View->gameObject().name,
            PaymentStep::PriceKind::Update,
            hud ? Engine::Ref<Engine::Transform>(&hud->transform())
                : Engine::Ref<Engine::Transform>(&_reception->View->transform()));
        // The second callback reads the stars afresh whenever it is asked, so payment follows the
        // same rule as the sign. This one step serves all later levels too, as OnUpgradePaid does
        // not create another.
        _payment->Begin([this] { OnUpgradePaid(); }, [this] { return IsOpen(BuildStars()); },
                        PaymentStep::AtZero::CompleteAndContinue, PaymentStep::Registration::ListenOnly);
    }
    _gameManager->PROGRESS_CHANGED += {this, &ReceptionIdleState::CheckIsUpdatable};
    _subscribed = true;
}

void ReceptionIdleState::Dispose() {
    // Makes a second call, or one before Initialize, harmless: _payment and the subscription are
    // undone once.
    if (!_subscribed) return;
    _subscribed = false;
    if (_payment) _payment->End();
    _gameManager->PROGRESS_CHANGED -= {this, &ReceptionIdleState::CheckIsUpdatable};
}

int ReceptionIdleState::BuildStars() const {
    return _gameManager->Model->LoadStar(Config::StarType::Build);
}

bool ReceptionIdleState::IsOpen(int progress) const {
    // Both conditions must hold: the reception's own rule (maxed flag, stars against the target)
    // and the game manager's prerequisites.
    const ReceptionModel& model = *_reception->Model;
    return _reception->IsUpdatable(model.IsMaxed, progress, model.TargetUpdateProgress) &&
           _gameManager->IsPreUpdatable(model, Config::EntityType::None);
}

void ReceptionIdleState::CheckIsUpdatable(int progress) {
    const bool open = IsOpen(progress);
    EntityHudView* hud = _reception->View ? _reception->View->HudView.Get() : nullptr;
    // Read before SetActive changes it. The camera should visit only when the sign goes from
    // hidden to shown, not on every progress event while the offer stays open.
    const bool wasShown = hud && hud->gameObject().activeSelf();
    if (hud) hud->gameObject().SetActive(open);
    ItemController* buy = _reception->ItemBuyUpdate();
    if (!open) {
        _gameManager->RemoveItem(buy);
        return;
    }
    _gameManager->AddItem(buy, true);
    if (hud) hud->ReadyToUpdate();
    if (!wasShown) ShowHudWithCamera();
}

void ReceptionIdleState::ShowHudWithCamera() {
    EntityHudView* hud = _reception->View ? _reception->View->HudView.Get() : nullptr;
    ::CameraController* camera = _gameView ? _gameView->CameraController.Get() : nullptr;
    if (!hud || !camera) return;
    camera->SetTarget(Engine::Ref<Engine::Transform>(&hud->transform()), nullptr, true);
    camera->ZoomIn(true, 10.0f, 0.8f);
}

void ReceptionIdleState::OnUpgradePaid() {
    ReceptionModel& model = *_reception->Model;
    model.Lvl += 1;
    _gameManager->Model->SavePlaceLvl(model.ID, model.Lvl);
    // Must come before CheckIsUpdatable, because IsOpen reads the maxed flag and the star target
    // from the model and has to judge the new level.
    model.UpdateModel();
    const int stars = BuildStars();
    CheckIsUpdatable(stars);
    // Asked for explicitly: the sign was up while the player paid, so CheckIsUpdatable sees no
    // change from hidden to shown and moves no camera.
    ShowHudWithCamera();
    GameManager* gameManager = _gameManager;
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    gameManager->FireProgressChanged(stars);
    gameManager->SetIsSpecialNeedhighProbability(false);
    // The module staffs the new desks when it sees the level change.
    model.SetChanged();
}

} // namespace Game::Level::Reception::ReceptionState
