#pragma once

#include <concepts>

#include "places/venue/VenueState.h"

namespace Game::Level::Venue {

// Picks a venue's first state at once: its working state when it is saved as bought and its
// area is bought; offered when the offer rule holds; hidden otherwise (a venue saved as bought
// in an area not bought yet waits hidden and is never offered again).
void SwitchToFirstState(VenueState& state);

template <class Base>
requires std::derived_from<Base, VenueState>
class VenueInitializeState : public Base {
public:
    void Initialize() override { SwitchToFirstState(*this); }
    void Dispose() override {}
};

} // namespace Game::Level::Venue
