/*
 * Ends the walk out in the hidden state, which resets the visit's flags and starts the next
 * interval.
 */
#include "characters/vip/VipWalkToRemoveState.h"

#include <memory>

#include "characters/vip/VipController.h"
#include "characters/vip/VipHiddenState.h"

namespace Game::Level::Vip {

void VipWalkToRemoveState::OnReachDistance() {
    _vip->SwitchToState(std::make_unique<VipHiddenState>());
}

} // namespace Game::Level::Vip
