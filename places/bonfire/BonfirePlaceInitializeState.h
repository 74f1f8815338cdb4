/*
 * Binds the shared choice of a first state to a seat through BonfirePlaceState's overrides.
 */
#pragma once

#include "places/bonfire/BonfirePlaceState.h"
#include "places/venue/VenueInitializeState.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

class BonfirePlaceInitializeState final : public Venue::VenueInitializeState<BonfirePlaceState> {};

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
