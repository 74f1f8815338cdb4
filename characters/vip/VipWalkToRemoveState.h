#pragma once

#include "characters/vip/VipWalkState.h"

namespace Game::Level::Vip {

// Out of the hotel, served or not; hidden at the exit.
class VipWalkToRemoveState : public VipWalkState {
public:
    using VipWalkState::VipWalkState;
    void OnReachDistance() override;
};

} // namespace Game::Level::Vip
