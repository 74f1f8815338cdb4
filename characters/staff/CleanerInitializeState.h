#pragma once

#include "characters/staff/CleanerState.h"

namespace Game::Level::Cleaner::CleanerState {

// Picks the cleaner's first state: hired (and its area bought), offered, or hidden.
class CleanerInitializeState : public CleanerState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Cleaner::CleanerState
