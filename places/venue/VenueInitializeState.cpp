/*
 * Makes exactly one switch, chosen from the saved purchase flag, the area and the stars.
 */
#include "places/venue/VenueInitializeState.h"

#include "places/common/EntityModel.h"

namespace Game::Level::Venue {

void SwitchToFirstState(VenueState& state) {
    // A null area counts as not bought, so a bought venue then goes hidden.
    const AreaController* area = state.FindVenueArea();
    const bool bought = state.VenueModel().IsPurchased;
    if (bought && VenueState::IsAreaBought(area))
        state.SwitchToWorking();
    else if (!bought && state.CheckIsPurchasable(area, state.BuildStars()))
        state.SwitchToReadyToPurchase();
    else
        state.SwitchToHidden();
}

} // namespace Game::Level::Venue
