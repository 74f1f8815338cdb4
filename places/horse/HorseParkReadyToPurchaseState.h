/*
 * Offers the park for sale through the shared venue state, which reaches it by HorseParkState.
 */
#pragma once

#include "places/horse/HorseParkState.h"
#include "places/venue/VenueReadyToPurchaseState.h"

namespace Game::Level::Horse::HorseParkStates {

class HorseParkReadyToPurchaseState final : public Venue::VenueReadyToPurchaseState<HorseParkState> {};

} // namespace Game::Level::Horse::HorseParkStates
