/*
 * Gives the shared hidden venue state its canteen table form, with CanteenRepastState as template
 * argument.
 */
#pragma once

#include "places/canteen/CanteenRepastState.h"
#include "places/venue/VenueHiddenState.h"

namespace Game::Level::Canteen::CanteenRepastStates {

class CanteenRepastHiddenState final : public Venue::VenueHiddenState<CanteenRepastState> {};

} // namespace Game::Level::Canteen::CanteenRepastStates
