/*
 * Gives a stall its for-sale state, reusing the shared venue version on top of HorseMewsState.
 */
#pragma once

#include "places/horse/HorseMewsState.h"
#include "places/venue/VenueReadyToPurchaseState.h"

namespace Game::Level::Horse::HorseMewsStates {

class HorseMewsReadyToPurchaseState final : public Venue::VenueReadyToPurchaseState<HorseMewsState> {};

} // namespace Game::Level::Horse::HorseMewsStates
