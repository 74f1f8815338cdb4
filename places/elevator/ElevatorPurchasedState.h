#pragma once

#include "places/elevator/ElevatorState.h"

namespace Game::Level::Elevator::ElevatorState {

// The bought elevator: unlocked, its doors worked by the door trigger, its travel pad offered.
class ElevatorPurchasedState : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnLvlChanged(int level);

private:
    bool _active = false;
};

} // namespace Game::Level::Elevator::ElevatorState
