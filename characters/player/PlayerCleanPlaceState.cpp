/*
 * Supplies the pose for cleaning a bonfire place, skipping the animation without a view.
 */
#include "characters/player/PlayerCleanPlaceState.h"

#include "characters/common/PlayerController.h"

namespace Game::Level::Player {

void PlayerCleanPlaceState::Pose() {
    if (_player->View) _player->View->PlayerClean();
}

} // namespace Game::Level::Player
