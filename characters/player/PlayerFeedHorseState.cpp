#include "characters/player/PlayerFeedHorseState.h"

#include "characters/common/PlayerController.h"

namespace Game::Level::Player {

void PlayerFeedHorseState::Pose() {
    Face(-90.0f);
    if (_player->View) _player->View->FeedHorse();
}

} // namespace Game::Level::Player
