#include "characters/common/PlayerController.h"

#include "characters/player/PlayerState.h"

namespace Game::Level {

PlayerController::PlayerController() = default;

PlayerController::~PlayerController() {
    if (_state) _state->Dispose();
}

void PlayerController::SwitchToState(std::unique_ptr<Player::PlayerState> state) {
    if (_state) _state->Dispose();
    _state = std::move(state);
    if (_state) _state->Initialize();
}

} // namespace Game::Level
