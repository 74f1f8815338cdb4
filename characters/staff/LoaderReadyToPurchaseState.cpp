/*
 * Offers the loader for hire, takes the payment through a StaffHireOffer and turns the paid loader
 * into a working one. Initialize opens the guide step and starts the offer with UnlockOnItem as
 * its callback; the player stepping on the pad closes the guide step. UnlockOnItem settles the
 * level and saves the purchase before it switches to idle, because that switch ends this state.
 */
#include "characters/staff/LoaderReadyToPurchaseState.h"

#include <vector>

#include "characters/common/LoaderUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "characters/staff/StaffHireOffer.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/common/EntityController.h"
#include "places/common/EntityHudView.h"
#include "places/common/ItemController.h"
#include "places/common/LoaderController.h"
#include "places/common/LoaderView.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Loader::LoaderStates {

using Config::TaskType;

// The bodies stand here because deleting the offer needs the full StaffHireOffer, which the header
// only declares.
LoaderReadyToPurchaseState::LoaderReadyToPurchaseState() = default;
LoaderReadyToPurchaseState::~LoaderReadyToPurchaseState() = default;

void LoaderReadyToPurchaseState::Initialize() {
    LoaderModel& model = *_loader->Model;
    Price = model.PricePurchase;
    LoadResourceController::GetInstance().OpenGuidStep(GuideStep);
    if (EntityHudView* hud = _loader->View->HudView.Get()) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (LoaderUnitView* figure = _loader->UnitView()) figure->Hide();
    Staff::StaffHireOffer::VisitSign(_gameView, HudTransform());
    _active = true;
    ItemController* buy = _loader->ItemBuyUpdate();
    // Subscribed before the pad is offered, so a player reported on it during OfferPad is not
    // missed. A loader without a pad skips this.
    if (buy) buy->PLAYER_ON_ITEM += {this, &LoaderReadyToPurchaseState::OnPlayerOnItem};
    _offer = std::make_unique<Staff::StaffHireOffer>(*_gameManager, model, buy, _loader->View->HudView.Get(),
                                                     HudTransform());
    _offer->OfferPad();
    _offer->Begin([this] { UnlockOnItem(); });
}

void LoaderReadyToPurchaseState::Dispose() {
    // Only Initialize sets the flag, so a state that was never entered leaves here, and the offer
    // can be used below without a null test.
    if (!_active) return;
    _active = false;
    if (ItemController* buy = _loader->ItemBuyUpdate())
        buy->PLAYER_ON_ITEM -= {this, &LoaderReadyToPurchaseState::OnPlayerOnItem};
    _offer->End();
}

void LoaderReadyToPurchaseState::OnPlayerOnItem(ItemController*) {
    if (_active) LoadResourceController::GetInstance().CloseGuidStep(GuideStep);
}

// Gives the camera and the offer the sign's place, or the loader's own when it has no sign.
Engine::Ref<Engine::Transform> LoaderReadyToPurchaseState::HudTransform() const {
    EntityHudView* hud = _loader->View->HudView.Get();
    return hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : _loader->Transform();
}

void LoaderReadyToPurchaseState::FloodNumClick(const std::any& payload) {
    if (_offer) _offer->FloodNumClick(payload);
}

void LoaderReadyToPurchaseState::UnlockOnItem() {
    LoaderModel& model = *_loader->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue. A new hire joins the level its area shares.
    const std::vector<LoaderController*> hired = _gameManager->FindPurchasedLoaderByArea(model.Area);
    // The first hired loader of the area sets the level: if it is at 3, the new one is saved at 3
    // and its model refreshed to match. With nobody hired, or with this loader itself first in the
    // list, the model keeps the level it has.
    if (!hired.empty() && hired.front() != _loader) {
        model.Lvl = hired.front()->Model->Lvl;
        saved.SavePlaceLvl(model.ID, model.Lvl);
        model.UpdateModel();
    }
    EntityController::SavePurchase(model, saved);
    // Captures the loader and not this state, and reads the level only when it runs, so it shows
    // the level taken over above.
    Staff::StaffHireOffer::VisitSign(_gameView, HudTransform(), [loader = _loader] {
        if (LoaderUnitView* figure = loader->UnitView()) figure->PlayUnitParticles(loader->Model->Lvl);
    });
    // Everything below runs on this state after the switch: keep what it needs first.
    LoaderController* loader = _loader;
    GameManager* gameManager = _gameManager;
    const bool canteenWaiter = model.IsCanteenWriter;
    // Idle comes before the event, so listeners find the loader already at home and not still on
    // offer.
    loader->Idle();
    loader->FireStaffPurchased();
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    LoadResourceController::GetInstance().AwaitToDayTask(canteenWaiter ? TaskType::HireCanteenWaiter
                                                                       : TaskType::HireLoader);
}

} // namespace Game::Level::Loader::LoaderStates
