/*
 * Hides sign, meshes and both wall sets and subscribes to nothing, so no event leads out of this
 * state.
 */
#include "places/elevator/ElevatorNoHotelSceneState.h"

namespace Game::Level::Elevator::ElevatorState {

void ElevatorNoHotelSceneState::Initialize() {
    ShowHud(false);
    ShowMeshes(false);
    HideBothWallSets();
}

} // namespace Game::Level::Elevator::ElevatorState
