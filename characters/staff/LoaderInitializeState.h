#pragma once

#include "characters/staff/LoaderState.h"

namespace Game::Level::Loader::LoaderStates {

// At level start: a loader saved as hired in a bought area goes to work (and the utility module
// takes it into service); otherwise it is offered for hire or hidden.
class LoaderInitializeState : public LoaderState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Loader::LoaderStates
