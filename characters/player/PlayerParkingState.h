#pragma once

#include "characters/player/PlayerItemState.h"

namespace Game::Level::Player {

// Taking a guest's horse at the parking.
class PlayerParkingState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    void Pose() override;
};

} // namespace Game::Level::Player
