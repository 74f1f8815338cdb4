/*
 * Hides the waiter's figure and sign, then re-tests on each progress change whether it may appear.
 * A bought waiter moves on to idling, an unbought one to the purchase offer.
 */
#include "characters/staff/WaiterHiddenState.h"

#include <memory>

#include "characters/staff/WaiterIdleState.h"
#include "characters/staff/WaiterReadyToPurchaseState.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/WaiterController.h"

namespace Game::Level::Waiter {

void WaiterHiddenState::Initialize() {
    if (WaiterUnitView* figure = _waiter->UnitView()) figure->gameObject().SetActive(false);
    if (EntityHudView* hud = _waiter->View->HudView.Get()) hud->gameObject().SetActive(false);
    _active = true;
    _gameManager->PROGRESS_CHANGED += {this, &WaiterHiddenState::OnProgressChanged};
}

void WaiterHiddenState::Dispose() {
    if (!_active) return;
    _active = false;
    // The handler holds a pointer to this state, so it has to be removed before the state goes
    // away.
    _gameManager->PROGRESS_CHANGED -= {this, &WaiterHiddenState::OnProgressChanged};
}

void WaiterHiddenState::OnProgressChanged(int stars) {
    if (!_active) return;
    if (_waiter->Model->IsPurchased) {
        // A bought waiter returns from this branch whether or not its area is bought, so it can
        // never fall through to being offered for sale again.
        const AreaController* area = _gameManager->FindArea(_waiter->Model->Area);
        if (area && area->Model->IsPurchased) _waiter->SwitchToState(std::make_unique<WaiterIdleState>());
        return;
    }
    // As the offer's own test: the stars alone, the area taken as bought.
    if (IsPurchasable(true, stars)) _waiter->SwitchToState(std::make_unique<WaiterReadyToPurchaseState>());
}

} // namespace Game::Level::Waiter
