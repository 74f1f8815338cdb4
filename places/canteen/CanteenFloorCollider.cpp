/*
 * Passes the hall's camera sign to the game view while the player stands in the trigger. The game
 * view is looked up once in Start and reused by both handlers.
 */
#include "places/canteen/CanteenFloorCollider.h"

#include "framework/core/Tags.h"
#include "places/common/PlaceTriggers.h"

namespace Game::Level {

void CanteenFloorCollider::Start() {
    _gameView = PlaceTriggers::GameView();
}

void CanteenFloorCollider::OnTriggerEnter(Engine::Collider& other) {
    if (_canteenView && PlaceTriggers::Is(other, Tags::Player))
        PlaceTriggers::SetCameraSign(_gameView, _canteenView->CameraAngleSign);
}

void CanteenFloorCollider::OnTriggerExit(Engine::Collider& other) {
    // A sign of 0 clears what entering set.
    if (_canteenView && PlaceTriggers::Is(other, Tags::Player)) PlaceTriggers::SetCameraSign(_gameView, 0);
}

} // namespace Game::Level
