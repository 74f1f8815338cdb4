#pragma once

#include <memory>

#include "characters/common/StaffController.h"

namespace Game::Level::Player {
class PlayerState;
}

namespace Game::Level {

// The player's character. The game manager measures its nearest-pad searches from the
// figure (View); the player code adds the states, the ride and the carried goods.
class PlayerController : public StaffController {
public:
    PlayerController();
    ~PlayerController() override;

    // Ends the current state and starts the given one.
    void SwitchToState(std::unique_ptr<Player::PlayerState> state);
    Player::PlayerState* CurrentState() const { return _state.get(); }

private:
    std::unique_ptr<Player::PlayerState> _state;
};

} // namespace Game::Level
