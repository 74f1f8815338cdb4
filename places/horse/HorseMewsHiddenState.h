/*
 * Gives a stall its hidden state by applying the shared venue version to HorseMewsState.
 */
#pragma once

#include "places/horse/HorseMewsState.h"
#include "places/venue/VenueHiddenState.h"

namespace Game::Level::Horse::HorseMewsStates {

class HorseMewsHiddenState final : public Venue::VenueHiddenState<HorseMewsState> {};

} // namespace Game::Level::Horse::HorseMewsStates
