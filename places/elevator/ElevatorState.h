#pragma once

#include "places/common/EntityState.h"

namespace Game::Core {
class Timer;
}
namespace Game::Level {
class ElevatorController;
}

namespace Game::Level::Elevator::ElevatorState {

// Base of the elevator states: the elevator, the timer and the level's game manager, from the
// elevator's own context, and the wall and level helpers they share.
class ElevatorState : public EntityState {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    int Hotel() const;
    // The sign and the meshes shown or hidden.
    void ShowHud(bool shown) const;
    void ShowMeshes(bool shown) const;
    void HideBothWallSets() const;
    // The outside walls show the piece of that hotel level.
    void ShowOutsideWalls(int level) const;
    // Switches to ready-to-purchase when the hotel level reaches the target, else waits for it.
    void SwitchByLevel() const;

    ElevatorController* _elevator = nullptr;
    Core::Timer* _timer = nullptr;
};

} // namespace Game::Level::Elevator::ElevatorState
