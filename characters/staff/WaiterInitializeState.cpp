/*
 * Chooses the waiter's first state from its saved purchase, its area and the current stars, then
 * switches at once.
 */
#include "characters/staff/WaiterInitializeState.h"

#include <memory>

#include "characters/staff/WaiterHiddenState.h"
#include "characters/staff/WaiterIdleState.h"
#include "characters/staff/WaiterReadyToPurchaseState.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/WaiterController.h"

namespace Game::Level::Waiter {

void WaiterInitializeState::Initialize() {
    const AreaController* area = _gameManager->FindArea(_waiter->Model->Area);
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    // A waiter bought in an area that is not bought fails both tests and is hidden, to be tested
    // again on the next progress change.
    if (_waiter->Model->IsPurchased && areaBought)
        _waiter->SwitchToState(std::make_unique<WaiterIdleState>());
    else if (!_waiter->Model->IsPurchased && IsPurchasable(areaBought, BuildStars()))
        _waiter->SwitchToState(std::make_unique<WaiterReadyToPurchaseState>());
    else
        _waiter->SwitchToState(std::make_unique<WaiterHiddenState>());
}

} // namespace Game::Level::Waiter
