#pragma once

#include "places/elevator/ElevatorState.h"

namespace Game::Level {
class AreaController;
}

namespace Game::Level::Elevator::ElevatorState {

// The elevator's area is not bought: everything hidden until it is.
class ElevatorHiddenState : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnAreaPurchased(AreaController* area);

private:
    bool _active = false;
};

} // namespace Game::Level::Elevator::ElevatorState
