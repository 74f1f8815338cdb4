/*
 * Gives the shared initial venue state its canteen hall form through CanteenState.
 */
#pragma once

#include "places/canteen/CanteenState.h"
#include "places/venue/VenueInitializeState.h"

namespace Game::Level::Canteen::CanteenStates {

class CanteenInitializeState final : public Venue::VenueInitializeState<CanteenState> {};

} // namespace Game::Level::Canteen::CanteenStates
