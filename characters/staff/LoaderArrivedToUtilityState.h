#pragma once

#include "characters/staff/LoaderState.h"

namespace Game::Level::Loader::LoaderStates {

// The loader stands at a shelf with what it carries; the utility module hears of it and flies
// the next good over. Its upgrade pad takes no payment meanwhile.
class LoaderArrivedToUtilityState : public LoaderState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Loader::LoaderStates
