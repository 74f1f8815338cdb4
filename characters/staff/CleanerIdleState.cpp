/*
 * Stands the cleaner at its starting heading with the agent off and looks for work, once on entry
 * and again whenever a pad is added.
 */
#include "characters/staff/CleanerIdleState.h"

#include "characters/common/CleanerUnitView.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerIdleState::Initialize() {
    CleanerUpdateState::Initialize();
    if (Engine::GameObject* cart = _cleaner->View->_cleanerCar.Get()) cart->SetActive(true);
    if (CleanerUnitView* figure = _cleaner->UnitView()) {
        figure->transform().SetEulerAngles(_cleaner->InitialEulerAngles);
        figure->Unhide();
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
        figure->Idle(0);
        figure->PlaySkinView(_cleaner->Model->Lvl);
    }
    _listening = true;
    _gameManager->ITEM_ADDED += {this, &CleanerIdleState::FindUsedItem};
    // Pads added before the subscription raise no event now, so one search is made by hand. It
    // comes last: should it switch the state, _listening is already set and Dispose removes the
    // handler.
    FindUsedItem(nullptr);
}

void CleanerIdleState::Dispose() {
    if (_listening) {
        _listening = false;
        _gameManager->ITEM_ADDED -= {this, &CleanerIdleState::FindUsedItem};
    }
    CleanerUpdateState::Dispose();
}

} // namespace Game::Level::Cleaner::CleanerState
