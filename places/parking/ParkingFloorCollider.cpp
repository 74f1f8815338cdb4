/*
 * Passes the parking's camera sign to the game view when the player enters, and 0 when the player
 * leaves; Start fetches the game view that both handlers use.
 */
#include "places/parking/ParkingFloorCollider.h"

#include "framework/core/Tags.h"
#include "places/common/PlaceTriggers.h"
#include "places/parking/ParkingView.h"

namespace Game::Level {

void ParkingFloorCollider::Start() {
    _gameView = PlaceTriggers::GameView();
}

void ParkingFloorCollider::OnTriggerEnter(Engine::Collider& other) {
    if (_parkingView && PlaceTriggers::Is(other, Tags::Player))
        PlaceTriggers::SetCameraSign(_gameView, _parkingView->CameraAngleSign);
}

void ParkingFloorCollider::OnTriggerExit(Engine::Collider& other) {
    if (_parkingView && PlaceTriggers::Is(other, Tags::Player)) PlaceTriggers::SetCameraSign(_gameView, 0);
}

} // namespace Game::Level
