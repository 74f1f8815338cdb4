#pragma once

#include "characters/player/PlayerState.h"

namespace Game::Level::Player {

// The player stands with what it carries until the joystick is touched; places put the player
// here after a purchase or an upgrade so the pad is not entered again at once.
class PlayerPauseState : public PlayerState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnTick();
};

} // namespace Game::Level::Player
