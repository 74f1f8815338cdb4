/*
 * Chooses the park's first state with the shared venue logic, applied to HorseParkState.
 */
#pragma once

#include "places/horse/HorseParkState.h"
#include "places/venue/VenueInitializeState.h"

namespace Game::Level::Horse::HorseParkStates {

class HorseParkInitializeState final : public Venue::VenueInitializeState<HorseParkState> {};

} // namespace Game::Level::Horse::HorseParkStates
