#pragma once

#include "places/elevator/ElevatorState.h"

namespace Game::Level::Elevator::ElevatorState {

// Picks the elevator's first state. An elevator to a hotel that is not configured stays out of
// sight (with a warning); a bought one is bought even in an area not bought.
class ElevatorInitializeState : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override {}

    // The hotels the game knows (GameUIConfig.Hotels).
    static int ConfiguredHotels();
};

} // namespace Game::Level::Elevator::ElevatorState
