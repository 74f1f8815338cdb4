#pragma once

#include "characters/player/PlayerItemState.h"

namespace Game::Level::Player {

// Standing on the hotel-window pad: the hotel switch window opens once per arrival; the state
// never ends by itself (only the joystick takes the player off).
class PlayerElevatorState : public PlayerItemState {
public:
    using PlayerItemState::PlayerItemState;

protected:
    // The progress runs down like any pad's, but reaching 0 ends nothing.
    void PlayerOnItem() override;
    void OnItemFinished() override {}
    void Pose() override;
};

} // namespace Game::Level::Player
