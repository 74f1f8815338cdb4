/*
 * Turns the player's entering and leaving of the trigger volume into opening and closing the
 * elevator doors. Start remembers the level being played, and each event first checks the purchase
 * flag on the view, which the purchased state sets, and the collider's tag.
 */
#include "places/elevator/ElevatorDoorCollider.h"

#include "data/model/GameModel.h"
#include "framework/core/Tags.h"
#include "flow/GameManager.h"
#include "places/common/PlaceTriggers.h"
#include "places/elevator/ElevatorView.h"

namespace Game::Level {

void ElevatorDoorCollider::Start() {
    _gameManager = PlaceTriggers::PlayedLevel();
}

int ElevatorDoorCollider::PlayedHotel() const {
    // The stored pointer is followed only after the check that its level is still played. 0 stands
    // for no hotel, and both callers then leave the doors alone.
    return PlaceTriggers::IsStillPlayed(_gameManager) ? _gameManager->Model->Hotel() : 0;
}

void ElevatorDoorCollider::OnTriggerEnter(Engine::Collider& other) {
    if (!_elevatorView || !_elevatorView->IsBuy || !PlaceTriggers::Is(other, Tags::Player)) return;
    if (const int hotel = PlayedHotel()) _elevatorView->OpenDoor(hotel);
}

void ElevatorDoorCollider::OnTriggerExit(Engine::Collider& other) {
    if (!_elevatorView || !_elevatorView->IsBuy || !PlaceTriggers::Is(other, Tags::Player)) return;
    if (const int hotel = PlayedHotel()) _elevatorView->CloseDoor(hotel);
}

} // namespace Game::Level
