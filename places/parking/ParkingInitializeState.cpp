/*
 * Acts as a junction: it reads the purchase flags and the stars, then switches straight to one of
 * three states and does no lasting work itself.
 */
#include "places/parking/ParkingInitializeState.h"

#include <memory>

#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingHiddenState.h"
#include "places/parking/ParkingPurchasedState.h"
#include "places/parking/ParkingReadyToPurchaseState.h"

namespace Game::Level::Parking::ParkingStates {

void ParkingInitializeState::Initialize() {
    const AreaController* area = _gameManager->FindArea(_parking->Model->Area);
    // An area that cannot be found counts as not bought.
    const bool areaBought = area != nullptr && area->Model->IsPurchased;
    // A bought parking in an unbought area fails both tests, the first on areaBought and the
    // second on its own flag, and so reaches the hidden state.
    if (_parking->Model->IsPurchased && areaBought)
        _parking->SwitchToState(std::make_unique<ParkingPurchasedState>());
    else if (!_parking->Model->IsPurchased && IsPurchasable(area, BuildStars()))
        _parking->SwitchToState(std::make_unique<ParkingReadyToPurchaseState>());
    else
        _parking->SwitchToState(std::make_unique<ParkingHiddenState>());
}

} // namespace Game::Level::Parking::ParkingStates
