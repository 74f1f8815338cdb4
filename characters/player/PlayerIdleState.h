#pragma once

#include "characters/player/PlayerFindEntityState.h"

namespace Game::Level::Player {

// The player stands: the agent rests, the figure idles for what it carries, and every frame the
// pad under the player decides what comes next, unless the joystick is touched (walking).
class PlayerIdleState : public PlayerFindEntityState {
public:
    void Initialize() override;

protected:
    void OnTick() override;

private:
    // Coming to a stand on an advert box or the elevator pad acts once, here.
    void LookAtClosestPad();
};

} // namespace Game::Level::Player
