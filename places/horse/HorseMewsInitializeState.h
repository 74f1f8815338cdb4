/*
 * Gives a stall its first state, the shared venue initialisation on top of HorseMewsState.
 */
#pragma once

#include "places/horse/HorseMewsState.h"
#include "places/venue/VenueInitializeState.h"

namespace Game::Level::Horse::HorseMewsStates {

class HorseMewsInitializeState final : public Venue::VenueInitializeState<HorseMewsState> {};

} // namespace Game::Level::Horse::HorseMewsStates
