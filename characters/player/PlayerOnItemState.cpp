/*
 * Replaces the base countdown with a frame counter, so standing here never lowers the pad's
 * Duration; the effect comes from FirePlayerOnItem alone.
 */
#include "characters/player/PlayerOnItemState.h"

#include "characters/common/PlayerController.h"
#include "places/common/ItemController.h"

namespace Game::Level::Player {

void PlayerOnItemState::PlayerOnItem() {
    if (++_ticks < FramesPerCall) return;
    _ticks = 0;
    _item->FirePlayerOnItem();
}

void PlayerOnItemState::Pose() {
    if (_player->View) _player->View->Idle(CarriedCount());
}

} // namespace Game::Level::Player
