#pragma once

#include "places/utility/UtilityState.h"

namespace Game::Level::Utility::UtilityStates {

// Open or hidden, derived anew at every level start (nothing saved).
class UtilityInitializeState : public UtilityState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Utility::UtilityStates
