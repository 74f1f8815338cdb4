/*
 * Chooses the storeroom's first lasting state from its area and the built stars, purchased if
 * IsOpen holds and hidden if not, and leaves within Initialize.
 */
#include "places/utility/UtilityInitializeState.h"

#include <memory>

#include "places/utility/UtilityController.h"
#include "places/utility/UtilityHiddenState.h"
#include "places/utility/UtilityPurchasedState.h"

namespace Game::Level::Utility::UtilityStates {

void UtilityInitializeState::Initialize() {
    if (IsOpen(Area(), BuildStars()))
        _utility->SwitchToState(std::make_unique<UtilityPurchasedState>());
    else
        _utility->SwitchToState(std::make_unique<UtilityHiddenState>());
}

} // namespace Game::Level::Utility::UtilityStates
