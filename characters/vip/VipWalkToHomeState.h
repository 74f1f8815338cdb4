#pragma once

#include "characters/vip/VipWalkState.h"

namespace Game::Level::Vip {

// From the exit to its home point, where it waits to be served.
class VipWalkToHomeState : public VipWalkState {
public:
    using VipWalkState::VipWalkState;
    void Initialize() override;
    void OnReachDistance() override;
};

} // namespace Game::Level::Vip
