#pragma once

#include "characters/player/PlayerItemState.h"

namespace Game::Level::Player {

// Serving at the reception desk: the player stands behind the desk, facing the guests, until
// the guest is checked in.
class PlayerReceptionState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

    void Dispose() override;

protected:
    void Pose() override;
};

} // namespace Game::Level::Player
