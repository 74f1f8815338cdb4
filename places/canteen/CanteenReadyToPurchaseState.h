/*
 * Gives the shared ready-to-purchase venue state its canteen hall form, with CanteenState as
 * template argument.
 */
#pragma once

#include "places/canteen/CanteenState.h"
#include "places/venue/VenueReadyToPurchaseState.h"

namespace Game::Level::Canteen::CanteenStates {

class CanteenReadyToPurchaseState final : public Venue::VenueReadyToPurchaseState<CanteenState> {};

} // namespace Game::Level::Canteen::CanteenStates
