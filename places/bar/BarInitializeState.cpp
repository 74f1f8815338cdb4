/*
 * Chooses where the bar starts from its purchase flag, its area and the stars, and switches at
 * once. It subscribes to nothing, so it has nothing to dispose.
 */
#include "places/bar/BarInitializeState.h"

#include <memory>

#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/bar/BarController.h"
#include "places/bar/BarHiddenState.h"
#include "places/bar/BarPurchasedState.h"
#include "places/bar/BarReadyToPurchaseState.h"

namespace Game::Level::Bar::BarStates {

void BarInitializeState::Initialize() {
    const AreaController* area = _gameManager->FindArea(_bar->Model->Area);
    // A missing area counts as not bought, which sends a bought bar to the hidden state.
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    if (_bar->Model->IsPurchased && areaBought)
        _bar->SwitchToState(std::make_unique<BarPurchasedState>());
    else if (!_bar->Model->IsPurchased && IsPurchasable(area, BuildStars()))
        _bar->SwitchToState(std::make_unique<BarReadyToPurchaseState>());
    else
        _bar->SwitchToState(std::make_unique<BarHiddenState>());
}

} // namespace Game::Level::Bar::BarStates
