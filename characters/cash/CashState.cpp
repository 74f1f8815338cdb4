/*
 * Lists the three pointers that injection fills in for a flight state: pack, clock and game
 * manager.
 */
#include "characters/cash/CashState.h"

#include "characters/cash/CashController.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"

namespace Game::Level {

Injection::InjectFieldList CashState::InjectFields() const {
    return Injection::Inject<&CashState::_cash, &CashState::_timer, &CashState::_gameManager>();
}

} // namespace Game::Level
