/*
 * Serves a seated guest from first dish to payment. Each delivery reported by the dish pad lowers
 * a count and refreshes the dishes; once the pad reports that it is available, a timed meal
 * starts. Its end adds the fee to the table's cash, saves it, frees the table and announces the
 * guest. Meanwhile, an idle player is prompted to drop goods at the nearest table pad. The active
 * flag guards the handlers, and a second flag records whether the dish subscription is still held.
 */
#include "places/canteen/CanteenRepastUsedState.h"

#include <algorithm>
#include <any>
#include <memory>

#include "characters/common/UnitController.h"
#include "characters/goods/InventoryController.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "flow/GameManager.h"
#include "places/canteen/CanteenRepastAvailableState.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/common/FeeWithTip.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/ItemRepastController.h"

namespace Game::Level::Canteen::CanteenRepastStates {

using Config::ConstConfig;
using Config::InventoryType;
using Events::EventManager;

void CanteenRepastUsedState::Initialize() {
    CanteenRepastUpdateState::Initialize();
    _active = true;
    if (ItemRepastController* pad = _canteenRepast->Item) {
        pad->UNIT_REPAST_TYPE += {this, &CanteenRepastUsedState::OnRepastType};
        // Remembered because StartMeal may drop this subscription long before Dispose runs.
        _listeningDishes = true;
    }
    EventManager::Instance().onEvent(ConstConfig::Player_ON_IDLE, this, [this](const std::any&) { OnPlayerIdle(); });
}

void CanteenRepastUsedState::Dispose() {
    // Makes a repeated Dispose, or one without Initialize, a no-op.
    if (!_active) return;
    _active = false;
    EventManager::Instance().offEvent(ConstConfig::Player_ON_IDLE, this);
    if (_listeningDishes) _canteenRepast->Item->UNIT_REPAST_TYPE -= {this, &CanteenRepastUsedState::OnRepastType};
    _listeningDishes = false;
    // The meal's callback captures this state, so it must not fire after the state has ended.
    _meal.Kill();
}

void CanteenRepastUsedState::OnRepastType(ItemController*, InventoryController* good) {
    ItemRepastController* pad = _canteenRepast->Item;
    if (!_active || !pad) return;
    // A null good becomes None: no count changes and both dish objects are switched off.
    _inventoryType = good ? good->Type : InventoryType::None;
    // Counts stop at zero. With 1 and 2 dishes awaited, a Canteen1 delivery leaves 0 and 2, and
    // those numbers go to the visual.
    if (_inventoryType == InventoryType::Canteen1) pad->Canteen1Count = std::max(pad->Canteen1Count - 1, 0);
    if (_inventoryType == InventoryType::Canteen2) pad->Canteen2Count = std::max(pad->Canteen2Count - 1, 0);
    if (ItemCanteenRepastView* dishes = pad->View.Get()) {
        dishes->SetVisual(pad->Canteen1Count, pad->Canteen2Count);
        if (Engine::GameObject* dish = dishes->Canteen1Obj().Get()) dish->SetActive(_inventoryType == InventoryType::Canteen1);
        if (Engine::GameObject* dish = dishes->Canteen2Obj().Get()) dish->SetActive(_inventoryType == InventoryType::Canteen2);
    }
    if (UnitController* guest = _canteenRepast->Unit)
        if (UnitView* figure = guest->View.Get()) figure->Eat();
    // This asks the dish pad, not the table's own IsAvailable flag, which concerns the next guest.
    if (pad->IsAvailable()) StartMeal();
}

// Called from within the dish event. Unsubscribing first keeps a later delivery from starting a
// second meal.
void CanteenRepastUsedState::StartMeal() {
    ItemRepastController* pad = _canteenRepast->Item;
    pad->UNIT_REPAST_TYPE -= {this, &CanteenRepastUsedState::OnRepastType};
    _listeningDishes = false;
    // A pure delay on the dish display: it moves to where it already is.
    ItemCanteenRepastView* dishes = pad->View.Get();
    // With no dish view there is nothing to tween, so a plain delayed call keeps the same duration
    // and ending.
    if (!dishes) {
        _meal = Engine::Tweens::DelayedCall(_duration, [this] { EndMeal(); });
        return;
    }
    Engine::Transform& transform = dishes->transform();
    _meal = Engine::Tweens::DOMove(transform, transform.position(), _duration)
                .SetEase(Engine::Ease::Linear)
                .OnComplete([this] { EndMeal(); });
}

void CanteenRepastUsedState::EndMeal() {
    if (!_active) return;
    CanteenRepastModel& model = *_canteenRepast->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The fee, with its tip, is added to cash still lying on the table, so uncollected earlier
    // payments are kept.
    model.Cash += FeeWithTip(model.RepastFee, saved.PersonPowerAndPifuStorage().addition_Tip);
    model.SetChanged();
    saved.SavePlaceCash(model.ID, model.Cash);
    // Read into a local because the event after the switch still needs the guest; from the switch
    // on, no member of this state is used.
    UnitController* guest = _canteenRepast->Unit;
    _canteenRepast->SwitchToState(std::make_unique<CanteenRepastAvailableState>());
    EventManager::Instance().dispacthEvent(ConstConfig::Event_CanteenEnd, guest);
}

void CanteenRepastUsedState::OnPlayerIdle() {
    if (!_active || !_gameManager->Player) return;
    // The nearest pad may belong to another table. The cast gives null when there is none or it is
    // a different kind of pad.
    auto* pad = dynamic_cast<ItemRepastController*>(_gameManager->FindNearestRepast());
    // A pad that reports available awaits no dishes, so the player is not asked to drop anything
    // there.
    if (pad && !pad->IsAvailable()) _gameManager->FirePlayerTryDropInventory(pad);
}

} // namespace Game::Level::Canteen::CanteenRepastStates
