/*
 * Gives the shared hidden venue state its canteen hall form through CanteenState.
 */
#pragma once

#include "places/canteen/CanteenState.h"
#include "places/venue/VenueHiddenState.h"

namespace Game::Level::Canteen::CanteenStates {

class CanteenHiddenState final : public Venue::VenueHiddenState<CanteenState> {};

} // namespace Game::Level::Canteen::CanteenStates
