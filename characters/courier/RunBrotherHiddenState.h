#pragma once

#include "characters/courier/RunBrotherState.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// Out of sight at the level's exit point: whatever it still carries is thrown away, and it is
// neither hired nor on a job.
class RunBrotherHiddenState : public RunBrotherState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::RunBrother::RunBrotherStates
