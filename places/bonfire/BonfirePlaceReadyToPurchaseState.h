/*
 * Binds the shared offer and payment state to a seat, whose buy pad comes from BonfirePlaceState.
 */
#pragma once

#include "places/bonfire/BonfirePlaceState.h"
#include "places/venue/VenueReadyToPurchaseState.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

class BonfirePlaceReadyToPurchaseState final : public Venue::VenueReadyToPurchaseState<BonfirePlaceState> {};

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
