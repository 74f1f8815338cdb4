#pragma once

#include "places/bonfire/BonfirePlaceUpdateState.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

// The seat is empty and clean: the yard sends its next waiting guest.
class BonfirePlaceAvailableState final : public BonfirePlaceUpdateState {
public:
    void Initialize() override;
};

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
