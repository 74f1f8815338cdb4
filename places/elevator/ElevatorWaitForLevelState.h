#pragma once

#include "places/elevator/ElevatorState.h"

namespace Game::Level {
class ItemController;
}

namespace Game::Level::Elevator::ElevatorState {

// The hotel level is below the cap: locked look, doors shut; standing on the pad tells the
// player the level needed and pauses the player; reaching it offers the elevator.
class ElevatorWaitForLevelState : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnLvlChanged(int level);
    void OnPlayerOnItem(ItemController* pad);

private:
    bool _active = false;
};

} // namespace Game::Level::Elevator::ElevatorState
