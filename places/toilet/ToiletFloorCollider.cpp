/*
 * Gives the camera the toilet's sign while the player is on its floor and 0 after leaving. Start
 * fetches the game view both triggers pass on; other colliders change nothing.
 */
#include "places/toilet/ToiletFloorCollider.h"

#include "framework/core/Tags.h"
#include "places/common/PlaceTriggers.h"

namespace Game::Level {

void ToiletFloorCollider::Start() {
    _gameView = PlaceTriggers::GameView();
}

void ToiletFloorCollider::OnTriggerEnter(Engine::Collider& other) {
    if (_toiletView && PlaceTriggers::Is(other, Tags::Player))
        PlaceTriggers::SetCameraSign(_gameView, _toiletView->CameraAngleSign);
}

void ToiletFloorCollider::OnTriggerExit(Engine::Collider& other) {
    if (_toiletView && PlaceTriggers::Is(other, Tags::Player)) PlaceTriggers::SetCameraSign(_gameView, 0);
}

} // namespace Game::Level
