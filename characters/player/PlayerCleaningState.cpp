/*
 * Supplies the pose for cleaning pads, using the same animation as PlayerCleanPlaceState.
 */
#include "characters/player/PlayerCleaningState.h"

#include "characters/common/PlayerController.h"

namespace Game::Level::Player {

void PlayerCleaningState::Pose() {
    if (_player->View) _player->View->PlayerClean();
}

} // namespace Game::Level::Player
