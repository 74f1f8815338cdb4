/*
 * Gives the shared ready-to-purchase venue state its bonfire yard form, with BonfireState as
 * template argument.
 */
#pragma once

#include "places/bonfire/BonfireState.h"
#include "places/venue/VenueReadyToPurchaseState.h"

namespace Game::Level::Bonfire::BonfireStates {

class BonfireReadyToPurchaseState final : public Venue::VenueReadyToPurchaseState<BonfireState> {};

} // namespace Game::Level::Bonfire::BonfireStates
