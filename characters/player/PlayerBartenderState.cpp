/*
 * Supplies the bar pose for the item state: turns the player to 90 degrees, then starts the
 * serving animation.
 */
#include "characters/player/PlayerBartenderState.h"

#include "characters/common/PlayerController.h"

namespace Game::Level::Player {

void PlayerBartenderState::Pose() {
    Face(90.0f);
    if (_player->View) _player->View->Bartender();
}

} // namespace Game::Level::Player
