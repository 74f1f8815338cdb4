#pragma once

#include "characters/player/PlayerItemState.h"

namespace Game::Level::Player {

// Cleaning a bonfire place, broom in hand.
class PlayerCleanPlaceState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    void Pose() override;
};

} // namespace Game::Level::Player
