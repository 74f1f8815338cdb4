#pragma once

#include "characters/courier/RunBrotherState.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// At the storeroom's shelf: stands while the goods fly onto it (the utility module loads it).
class RunBrotherArrivedToUtilityState : public RunBrotherState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::RunBrother::RunBrotherStates
