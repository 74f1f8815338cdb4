#pragma once

#include "places/elevator/ElevatorState.h"

namespace Game::Level::Elevator::ElevatorState {

// There is no further hotel: sign, meshes and walls hidden for good.
class ElevatorNoHotelSceneState : public ElevatorState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Elevator::ElevatorState
