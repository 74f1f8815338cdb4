#pragma once

#include "places/horse/HorseMewsUpdateState.h"
#include "places/venue/VenueCleaning.h"

namespace Game::Level::Horse::HorseMewsStates {

// After a ride: the horse sits and waits to be fed (the stall pad as cleaning work for the
// player or the hired horse-park waiter); once fed the stall is available again.
class HorseMewsUsedState final : public HorseMewsUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    Venue::VenueCleaning _cleaning;
};

} // namespace Game::Level::Horse::HorseMewsStates
