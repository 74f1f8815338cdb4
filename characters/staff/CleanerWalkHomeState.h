#pragma once

#include "characters/staff/CleanerWalkState.h"

namespace Game::Level::Cleaner::CleanerState {

// The walk back to the station; new work registered on the way turns the cleaner to it.
class CleanerWalkHomeState : public CleanerWalkState {
public:
    CleanerWalkHomeState();

    void Initialize() override;
    void Dispose() override;
    void OnReachDistance() override;
    void CheckItemUsed() override {}

private:
    bool _listening = false;
};

} // namespace Game::Level::Cleaner::CleanerState
