/*
 * Follows the player through a room's door and switches the roof to match. It shares the presence
 * flags on RoomView with the floor volume, which tracks cleaners.
 */
#include "places/common/RoomDoorCollider.h"

#include "framework/core/Tags.h"
#include "flow/GameManager.h"
#include "places/common/PlaceTriggers.h"

namespace Game::Level {

void RoomDoorCollider::Start() {
    _gameManager = PlaceTriggers::PlayedLevel();
    // Gives the room its roof at the start, before anyone has crossed the door.
    if (_gameManager != nullptr && _roomView) _gameManager->UpdateRoomTopActive(_roomView.Get(), true);
}

void RoomDoorCollider::OnTriggerEnter(Engine::Collider& other) {
    if (!PlaceTriggers::IsStillPlayed(_gameManager) || !_roomView || !PlaceTriggers::Is(other, Tags::Player))
        return;
    _roomView->PlayerInRoom = true;
    _gameManager->UpdateRoomTopActive(_roomView.Get(), false);
}

void RoomDoorCollider::OnTriggerExit(Engine::Collider& other) {
    if (!PlaceTriggers::IsStillPlayed(_gameManager) || !_roomView || !PlaceTriggers::Is(other, Tags::Player))
        return;
    // Must be cleared before MayShowRoof is asked, because that check reads this flag and would
    // otherwise keep the roof hidden.
    _roomView->PlayerInRoom = false;
    if (_roomView->MayShowRoof()) _gameManager->UpdateRoomTopActive(_roomView.Get(), true);
}

} // namespace Game::Level
