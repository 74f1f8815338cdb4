#pragma once

#include "characters/courier/RunBrotherWalkState.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// Walking out of the hotel once its hire is over; hidden at the exit.
class RunBrotherWalkToRemoveState : public RunBrotherWalkState {
public:
    using RunBrotherWalkState::RunBrotherWalkState;
    void OnReachDistance() override;

protected:
    void PlayWalk(RunBrotherUnitView& figure) override;
};

} // namespace Game::Level::RunBrother::RunBrotherStates
