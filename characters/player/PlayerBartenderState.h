#pragma once

#include "characters/player/PlayerItemState.h"

namespace Game::Level::Player {

// Serving at the bar, facing the counter.
class PlayerBartenderState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    void Pose() override;
};

} // namespace Game::Level::Player
