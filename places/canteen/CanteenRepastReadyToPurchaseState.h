/*
 * Gives the shared ready-to-purchase venue state its canteen table form, with CanteenRepastState
 * as template argument.
 */
#pragma once

#include "places/canteen/CanteenRepastState.h"
#include "places/venue/VenueReadyToPurchaseState.h"

namespace Game::Level::Canteen::CanteenRepastStates {

class CanteenRepastReadyToPurchaseState final : public Venue::VenueReadyToPurchaseState<CanteenRepastState> {};

} // namespace Game::Level::Canteen::CanteenRepastStates
