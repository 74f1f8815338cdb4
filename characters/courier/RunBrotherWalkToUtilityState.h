#pragma once

#include "characters/courier/RunBrotherWalkState.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// Running to the storeroom shelf of its target good.
class RunBrotherWalkToUtilityState : public RunBrotherWalkState {
public:
    using RunBrotherWalkState::RunBrotherWalkState;
    void OnReachDistance() override;

protected:
    void PlayWalk(RunBrotherUnitView& figure) override;
};

} // namespace Game::Level::RunBrother::RunBrotherStates
