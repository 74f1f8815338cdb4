#pragma once

#include "places/bonfire/BonfirePlaceUpdateState.h"
#include "places/venue/VenueCleaning.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

// After its guests left: the seat waits to be cleared (the seat pad as cleaning work for the
// player or the hired bonfire waiter); once cleared it is available again.
class BonfirePlaceUsedState final : public BonfirePlaceUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    Venue::VenueCleaning _cleaning;
};

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
