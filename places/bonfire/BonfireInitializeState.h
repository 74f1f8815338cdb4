/*
 * Binds the shared choice of a first state to the yard's state base.
 */
#pragma once

#include "places/bonfire/BonfireState.h"
#include "places/venue/VenueInitializeState.h"

namespace Game::Level::Bonfire::BonfireStates {

class BonfireInitializeState final : public Venue::VenueInitializeState<BonfireState> {};

} // namespace Game::Level::Bonfire::BonfireStates
