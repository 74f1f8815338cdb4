/*
 * Gives the shared initial venue state its canteen table form, with CanteenRepastState as template
 * argument.
 */
#pragma once

#include "places/canteen/CanteenRepastState.h"
#include "places/venue/VenueInitializeState.h"

namespace Game::Level::Canteen::CanteenRepastStates {

class CanteenRepastInitializeState final : public Venue::VenueInitializeState<CanteenRepastState> {};

} // namespace Game::Level::Canteen::CanteenRepastStates
