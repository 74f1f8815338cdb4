#pragma once

#include "places/toilet/ToiletState.h"

namespace Game::Level::Toilet::ToiletState {

// Picks the toilet's first state: bought (and its area bought), offered, or hidden. A toilet
// saved as bought in an area not bought yet waits hidden and is never offered again.
class ToiletInitializeState : public ToiletState {
public:
    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level::Toilet::ToiletState
