#pragma once

#include "characters/player/PlayerItemState.h"

namespace Game::Level::Player {

// Cleaning a bed or any cleaning pad, broom in hand.
class PlayerCleaningState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    void Pose() override;
};

} // namespace Game::Level::Player
