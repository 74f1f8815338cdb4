/*
 * Binds the shared hidden state to a seat, reached through BonfirePlaceState's overrides.
 */
#pragma once

#include "places/bonfire/BonfirePlaceState.h"
#include "places/venue/VenueHiddenState.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

class BonfirePlaceHiddenState final : public Venue::VenueHiddenState<BonfirePlaceState> {};

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
