/*
 * Binds the shared hidden state to the yard's state base and adds nothing.
 */
#pragma once

#include "places/bonfire/BonfireState.h"
#include "places/venue/VenueHiddenState.h"

namespace Game::Level::Bonfire::BonfireStates {

class BonfireHiddenState final : public Venue::VenueHiddenState<BonfireState> {};

} // namespace Game::Level::Bonfire::BonfireStates
