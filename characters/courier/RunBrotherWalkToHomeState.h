#pragma once

#include "characters/courier/RunBrotherWalkState.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// Running back to its home point, where it waits.
class RunBrotherWalkToHomeState : public RunBrotherWalkState {
public:
    using RunBrotherWalkState::RunBrotherWalkState;
    void OnReachDistance() override;

protected:
    void PlayWalk(RunBrotherUnitView& figure) override;
};

} // namespace Game::Level::RunBrother::RunBrotherStates
