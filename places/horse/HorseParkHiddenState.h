/*
 * Hides the unbought park through the shared venue state, which reaches it by HorseParkState.
 */
#pragma once

#include "places/horse/HorseParkState.h"
#include "places/venue/VenueHiddenState.h"

namespace Game::Level::Horse::HorseParkStates {

class HorseParkHiddenState final : public Venue::VenueHiddenState<HorseParkState> {};

} // namespace Game::Level::Horse::HorseParkStates
