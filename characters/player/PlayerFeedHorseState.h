#pragma once

#include "characters/player/PlayerItemState.h"

namespace Game::Level::Player {

// Feeding a horse in a stall.
class PlayerFeedHorseState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    void Pose() override;
};

} // namespace Game::Level::Player
