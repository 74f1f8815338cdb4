#pragma once

#include "characters/staff/CleanerUpdateState.h"

namespace Game::Level::Cleaner::CleanerState {

// A hired cleaner waits at its station (cart shown, facing as built) and leaves for the first
// used pad it cleans, at once or when one is registered.
class CleanerIdleState : public CleanerUpdateState {
public:
    void Initialize() override;
    void Dispose() override;

private:
    bool _listening = false;
};

} // namespace Game::Level::Cleaner::CleanerState
