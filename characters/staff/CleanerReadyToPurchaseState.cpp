/*
 * Runs the hire offer of a cleaner from showing its sign until the price is paid. Initialize
 * builds the offer object and gives it UnlockOnItem as its callback, while FloodNumClick passes
 * payloads on to the same object. Once paid, UnlockOnItem saves the purchase, announces it and
 * switches the cleaner to idle, so whatever still needs this state has to come before that switch.
 */
#include "characters/staff/CleanerReadyToPurchaseState.h"

#include "characters/common/CleanerUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "characters/staff/CleanerIdleState.h"
#include "characters/staff/StaffHireOffer.h"
#include "data/model/GameModel.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/common/EntityController.h"
#include "places/common/ItemController.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Cleaner::CleanerState {

using Config::TaskType;

// Constructor and destructor are defined here, where StaffHireOffer is a complete type: the header
// only declares it, and the unique_ptr needs the full type to delete it.
CleanerReadyToPurchaseState::CleanerReadyToPurchaseState() = default;
CleanerReadyToPurchaseState::~CleanerReadyToPurchaseState() = default;

void CleanerReadyToPurchaseState::Initialize() {
    CleanerModel& model = *_cleaner->Model;
    Price = model.PricePurchase;
    if (EntityHudView* hud = _cleaner->View->HudView.Get()) {
        hud->gameObject().SetActive(true);
        hud->ReadyToPuchase();
    }
    if (CleanerUnitView* figure = _cleaner->UnitView()) figure->Hide();
    _offer = std::make_unique<Staff::StaffHireOffer>(*_gameManager, model, _cleaner->ItemBuyUpdate(),
                                                     _cleaner->View->HudView.Get(), HudTransform());
    // The pad is offered before the camera shows the sign.
    _offer->OfferPad();
    Staff::StaffHireOffer::VisitSign(_gameView, HudTransform());
    // The callback captures this state, so the offer must not call it once the state is gone;
    // Dispose ends the offer for that reason.
    _offer->Begin([this] { UnlockOnItem(); });
}

void CleanerReadyToPurchaseState::Dispose() {
    if (_offer) _offer->End();
}

// Without a sign the cleaner's own transform is used, so the camera still has something to visit.
Engine::Ref<Engine::Transform> CleanerReadyToPurchaseState::HudTransform() const {
    EntityHudView* hud = _cleaner->View->HudView.Get();
    return hud ? Engine::Ref<Engine::Transform>(&hud->transform()) : _cleaner->Transform();
}

void CleanerReadyToPurchaseState::FloodNumClick(const std::any& payload) {
    if (_offer) _offer->FloodNumClick(payload);
}

void CleanerReadyToPurchaseState::UnlockOnItem() {
    CleanerModel& model = *_cleaner->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The payment step has deleted the residue.
    EntityController::SavePurchase(model, saved);
    // The stars are counted after the purchase is saved, so listeners get the count as it stands
    // with this cleaner hired.
    _gameManager->FireProgressChanged(BuildStars());
    LoadResourceController::GetInstance().AwaitToDayTask(model.IsHorseParkCleaner ? TaskType::HireHorseWaiter
                                                         : model.IsBonfireCleaner ? TaskType::HireBonfireWaiter
                                                                                  : TaskType::HireCleaner);
    // The callback keeps the controller and not this state, so it can still run after the switch
    // below has replaced the state.
    Staff::StaffHireOffer::VisitSign(_gameView, HudTransform(), [cleaner = _cleaner] {
        if (CleanerUnitView* figure = cleaner->UnitView()) figure->PlayUnitParticles(cleaner->Model->Lvl);
    });
    // Everything below runs on this state after the switch: keep what it needs first.
    CleanerController* cleaner = _cleaner;
    GameManager* gameManager = _gameManager;
    gameManager->FireCleanerPurchased(cleaner);
    cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
    if (gameManager->Player) gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
}

} // namespace Game::Level::Cleaner::CleanerState
