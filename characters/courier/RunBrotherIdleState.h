#pragma once

#include "characters/courier/RunBrotherState.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// At home with nothing to do: faces the hall (yaw 180) and stands.
class RunBrotherIdleState : public RunBrotherState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::RunBrother::RunBrotherStates
