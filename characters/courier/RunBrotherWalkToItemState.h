#pragma once

#include "characters/courier/RunBrotherWalkState.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// Carrying goods to a delivery pad or a waiting guest.
class RunBrotherWalkToItemState : public RunBrotherWalkState {
public:
    using RunBrotherWalkState::RunBrotherWalkState;
    void OnReachDistance() override;

protected:
    void PlayWalk(RunBrotherUnitView& figure) override;
};

} // namespace Game::Level::RunBrother::RunBrotherStates
