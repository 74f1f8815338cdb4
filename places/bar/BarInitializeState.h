#pragma once

#include "places/bar/BarState.h"

namespace Game::Level::Bar::BarStates {

// Picks the bar's first state: bought (its area bought), offered, or hidden. A bar saved as
// bought in an area not bought yet waits hidden and is never offered again.
class BarInitializeState : public BarState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Bar::BarStates
