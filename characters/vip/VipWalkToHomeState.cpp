/*
 * Brings the hidden VIP back into view, walks it to its home point and starts the idle wait there.
 */
#include "characters/vip/VipWalkToHomeState.h"

#include <memory>

#include "characters/vip/VipController.h"
#include "characters/vip/VipIdleState.h"

namespace Game::Level::Vip {

void VipWalkToHomeState::Initialize() {
    // Undoes the Hide from VipHiddenState before the base starts the walk animation and the agent.
    if (VipUnitView* figure = Figure()) figure->Unhide();
    VipWalkState::Initialize();
}

void VipWalkToHomeState::OnReachDistance() {
    _vip->SwitchToState(std::make_unique<VipIdleState>());
}

} // namespace Game::Level::Vip
