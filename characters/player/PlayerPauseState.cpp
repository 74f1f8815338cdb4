/*
 * Keeps the player idle and polls the joystick on the clock; no pad is searched for here, so a
 * walk has to begin before one can be entered.
 */
#include "characters/player/PlayerPauseState.h"

#include "characters/common/PlayerController.h"
#include "framework/core/Timer.h"

namespace Game::Level::Player {

void PlayerPauseState::Initialize() {
    if (_player->View) _player->View->Idle(CarriedCount());
    _timer->TICK() += {this, &PlayerPauseState::OnTick};
}

void PlayerPauseState::OnTick() {
    if (IsJoystickTouched()) SwitchToWalk();
}

void PlayerPauseState::Dispose() {
    _timer->TICK() -= {this, &PlayerPauseState::OnTick};
}

} // namespace Game::Level::Player
