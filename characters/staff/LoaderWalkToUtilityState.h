#pragma once

#include "characters/staff/LoaderWalkState.h"

namespace Game::Level::Loader::LoaderStates {

// The loader walking to a shelf; on arrival it stands there and says so.
class LoaderWalkToUtilityState : public LoaderWalkState {
public:
    using LoaderWalkState::LoaderWalkState;
    void OnReachDistance() override;
};

} // namespace Game::Level::Loader::LoaderStates
