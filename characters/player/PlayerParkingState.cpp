/*
 * Supplies just the stance, turned to yaw -90, for the inherited countdown.
 */
#include "characters/player/PlayerParkingState.h"

#include "characters/common/PlayerController.h"

namespace Game::Level::Player {

void PlayerParkingState::Pose() {
    Face(-90.0f);
    if (_player->View) _player->View->Parking();
}

} // namespace Game::Level::Player
