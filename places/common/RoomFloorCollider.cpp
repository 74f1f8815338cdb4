/*
 * Reacts to the player and to cleaners on a room's floor. The player changes only the camera sign
 * and the stored cleaning radius, as PlayerInRoom belongs to the door volume; a cleaner changes
 * CleanerInRoom and the roof.
 */
#include "places/common/RoomFloorCollider.h"

#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/Tags.h"
#include "flow/GameManager.h"
#include "places/common/PlaceTriggers.h"

namespace Game::Level {

void RoomFloorCollider::Start() {
    _gameManager = PlaceTriggers::PlayedLevel();
    _gameView = PlaceTriggers::GameView();
}

void RoomFloorCollider::OnTriggerEnter(Engine::Collider& other) {
    if (!PlaceTriggers::IsStillPlayed(_gameManager) || !_roomView) return;
    if (PlaceTriggers::Is(other, Tags::Player)) {
        // The player's cleaning reach, with the character's bonus (the circle shown under the
        // player comes with the player's view).
        if (_gameManager->Config != nullptr)
            radius = _gameManager->Config->GetPlayerCleanItemRadius(
                _gameManager->Model->PersonPowerAndPifuStorage().addition_CleraRadius);
        // Zero on leaving undoes this sign. The radius is not reset; the next entry computes it
        // again, so a changed bonus takes effect then.
        PlaceTriggers::SetCameraSign(_gameView, _roomView->CameraAngleSign);
    } else if (PlaceTriggers::Is(other, Tags::Cleaner)) {
        _roomView->CleanerInRoom = true;
        _gameManager->UpdateRoomTopActive(_roomView.Get(), false);
    }
}

void RoomFloorCollider::OnTriggerExit(Engine::Collider& other) {
    if (!PlaceTriggers::IsStillPlayed(_gameManager) || !_roomView) return;
    if (PlaceTriggers::Is(other, Tags::Player)) {
        PlaceTriggers::SetCameraSign(_gameView, 0);
    } else if (PlaceTriggers::Is(other, Tags::Cleaner)) {
        // Cleared first, since MayShowRoof reads it. The roof still stays hidden if the player is
        // inside, a guest has a need or an upgrade runs.
        _roomView->CleanerInRoom = false;
        if (_roomView->MayShowRoof()) _gameManager->UpdateRoomTopActive(_roomView.Get(), true);
    }
}

} // namespace Game::Level
