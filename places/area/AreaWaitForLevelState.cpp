/*
 * Holds an area back until it may be offered. Entry locks the model, hides the pieces and tests
 * the level rule once; if the area is still not ready, the pad goes into play and the state
 * listens for level changes and area purchases, each of which tests the rule again. Passing the
 * rule replaces this state with the ready-to-purchase one.
 */
#include "places/area/AreaWaitForLevelState.h"

#include <memory>

#include "characters/common/PlayerController.h"
#include "characters/player/PlayerPauseState.h"
#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/area/AreaReadyToPurchaseState.h"
#include "places/common/ItemController.h"

namespace Game::Level::Area {

void AreaWaitForLevelState::Initialize() {
    AreaModel& model = *_area->Model;
    model.IsLocked = true;
    model.SetChanged();
    AreaView& view = *_area->View;
    view.HudView->Locked();
    view.HideFloors();
    view.HideHidingWalls();
    view.HidePermanentWalls();
    view.HideSpecialHidingWalls();
    ApplyLevelRule(_gameManager->Model->LoadLvl(0));
    // The rule may have replaced this state already. Going on would add the pad and handlers for a
    // state that has ended, after its Dispose has run.
    if (_ended) return; // offered at once
    _gameManager->AddItem(_area->ItemBuyUpdate.get(), true);
    _area->ItemBuyUpdate->PLAYER_ON_ITEM.Add({this, &AreaWaitForLevelState::OnPlayerOnItem});
    _gameManager->LEVEL_CHANGED.Add({this, &AreaWaitForLevelState::OnLevelChanged});
    _gameManager->AREA_PURCHASED.Add({this, &AreaWaitForLevelState::OnAreaPurchased});
    _subscribed = true;
}

void AreaWaitForLevelState::ApplyLevelRule(int hotelLevel) {
    const AreaModel& model = *_area->Model;
    const AreaController* current = _gameManager->FindArea(_gameManager->LoadlvPrestige(hotelLevel));
    // With a target of 5 the sign shows at hotel level 4, provided the area of the current stage
    // is bought; at level 3 the difference is 2 and it stays hidden.
    const bool comesNext =
        model.TargetPurchaseValue - hotelLevel == 1 && current != nullptr && current->Model->IsPurchased;
    // Done before the switch below, because the next state turns the sign on as it starts and a
    // later call here could hide it again.
    _area->View->HudView->gameObject().SetActive(comesNext);
    if (IsReady(hotelLevel, model.TargetPurchaseValue))
        _area->SwitchToState(std::make_unique<AreaReadyToPurchaseState>());
}

void AreaWaitForLevelState::OnPlayerOnItem(ItemController* pad) {
    _gameManager->FireNotificationNeedLvl(pad->Transform()->position(), _area->Model->TargetPurchaseValue);
    if (_gameManager->Player != nullptr)
        _gameManager->Player->SwitchToState(std::make_unique<Player::PlayerPauseState>());
    _gameManager->AddItem(pad, !_gameManager->ContainsItem(pad));
}

void AreaWaitForLevelState::OnLevelChanged(int level) {
    ApplyLevelRule(level);
}

// The purchased area itself is not needed: the rule looks up the areas it depends on, using the
// current hotel level.
void AreaWaitForLevelState::OnAreaPurchased(AreaController*) {
    ApplyLevelRule(_gameManager->Model->LoadLvl(0));
}

void AreaWaitForLevelState::Dispose() {
    _ended = true;
    // When the area was offered during Initialize, no pad or handler was added, so there is
    // nothing to take back.
    if (!_subscribed) return;
    _subscribed = false;
    _gameManager->RemoveItem(_area->ItemBuyUpdate.get());
    _area->ItemBuyUpdate->PLAYER_ON_ITEM.Remove({this, &AreaWaitForLevelState::OnPlayerOnItem});
    _gameManager->LEVEL_CHANGED.Remove({this, &AreaWaitForLevelState::OnLevelChanged});
    _gameManager->AREA_PURCHASED.Remove({this, &AreaWaitForLevelState::OnAreaPurchased});
}

} // namespace Game::Level::Area
