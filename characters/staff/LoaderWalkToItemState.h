#pragma once

#include "characters/staff/LoaderWalkState.h"

namespace Game::Level::Loader::LoaderStates {

// The loader walking to a delivery pad (or a guest).
class LoaderWalkToItemState : public LoaderWalkState {
public:
    using LoaderWalkState::LoaderWalkState;
    void OnReachDistance() override;
};

} // namespace Game::Level::Loader::LoaderStates
