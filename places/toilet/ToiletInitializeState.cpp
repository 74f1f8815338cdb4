/*
 * Chooses a toilet's starting state from its own purchase, its area and the build stars, and hands
 * over to it at once.
 */
#include "places/toilet/ToiletInitializeState.h"

#include <memory>

#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletHiddenState.h"
#include "places/toilet/ToiletPurchasedState.h"
#include "places/toilet/ToiletReadyToPurchaseState.h"

namespace Game::Level::Toilet::ToiletState {

void ToiletInitializeState::Initialize() {
    const AreaController* area = _gameManager->FindArea(_toilet->Model->Area);
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    // Bought toilet, unbought area: the first test fails on areaBought and the second on
    // IsPurchased, so the last branch hides it. An area that was not found counts as unbought.
    if (_toilet->Model->IsPurchased && areaBought)
        _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
    else if (!_toilet->Model->IsPurchased && IsPurchasable(area, BuildStars()))
        _toilet->SwitchToState(std::make_unique<ToiletReadyToPurchaseState>());
    else
        _toilet->SwitchToState(std::make_unique<ToiletHiddenState>());
}

} // namespace Game::Level::Toilet::ToiletState
