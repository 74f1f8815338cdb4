#pragma once

#include "places/parking/ParkingState.h"

namespace Game::Level::Parking::ParkingStates {

// Picks the parking's first state: bought (its area bought), offered, or hidden. A parking
// saved as bought in an area not bought yet waits hidden and is never offered again.
class ParkingInitializeState : public ParkingState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Parking::ParkingStates
