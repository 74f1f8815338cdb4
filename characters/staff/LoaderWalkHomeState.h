#pragma once

#include "characters/staff/LoaderWalkState.h"

namespace Game::Level::Loader::LoaderStates {

// The loader walking home; on arrival the utility module lets it idle.
class LoaderWalkHomeState : public LoaderWalkState {
public:
    using LoaderWalkState::LoaderWalkState;
    void OnReachDistance() override;
};

} // namespace Game::Level::Loader::LoaderStates
