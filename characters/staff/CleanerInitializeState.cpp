/*
 * Sends a cleaner straight on to its first working, offered or hidden state, judged by the saved
 * purchase flags of the cleaner and of its area.
 */
#include "characters/staff/CleanerInitializeState.h"

#include <memory>

#include "characters/staff/CleanerHiddenState.h"
#include "characters/staff/CleanerIdleState.h"
#include "characters/staff/CleanerReadyToPurchaseState.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/CleanerController.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerInitializeState::Initialize() {
    const AreaController* area = _gameManager->FindArea(_cleaner->Model->Area);
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    // A hired cleaner whose area is missing or not bought fails both tests and ends up hidden, so
    // it is not offered a second time.
    if (_cleaner->Model->IsPurchased && areaBought)
        _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
    else if (!_cleaner->Model->IsPurchased && IsPurchasable(area, BuildStars()))
        _cleaner->SwitchToState(std::make_unique<CleanerReadyToPurchaseState>());
    else
        _cleaner->SwitchToState(std::make_unique<CleanerHiddenState>());
}

} // namespace Game::Level::Cleaner::CleanerState
