/*
 * Gives the player's states their injected collaborators, the joystick test and the two common
 * exits, idle and walk.
 */
#include "characters/player/PlayerState.h"

#include "characters/common/PlayerController.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerIdleState.h"
#include "characters/player/PlayerWalkState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "framework/core/Timer.h"
#include "framework/ui/HudManager.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"

namespace Game::Level::Player {

// A pointer added to the class needs an entry here too, or it keeps its nullptr default.
Injection::InjectFieldList PlayerState::InjectFields() const {
    return Injection::Inject<&PlayerState::_player, &PlayerState::_hudManager, &PlayerState::_gameView,
                             &PlayerState::_timer, &PlayerState::_gameManager, &PlayerState::_config>();
}

// Without a game view or a joystick the answer is false, which makes a walking player stand.
bool PlayerState::IsJoystickTouched() const {
    const ::Joystick* joystick = _gameView ? _gameView->Joystick.Get() : nullptr;
    return joystick && joystick->IsTouched();
}

int PlayerState::CarriedCount() const {
    return static_cast<int>(_gameManager->Model->InventoryTypes().size());
}

void PlayerState::SwitchToIdle() {
    _player->SwitchToState(std::make_unique<PlayerIdleState>());
}

// The state is a new object each time, so a walk's _walkTimer starts at zero, while the static
// isFirstWalk carries over.
void PlayerState::SwitchToWalk() {
    _player->SwitchToState(std::make_unique<PlayerWalkState>());
}

} // namespace Game::Level::Player
