#pragma once

#include "places/canteen/CanteenRepastUpdateState.h"

namespace Game::Level::Canteen::CanteenRepastStates {

// A bought table free for the next guest: no dishes shown, and the front guest of the
// canteen's queue (if any) is sent to it.
class CanteenRepastAvailableState : public CanteenRepastUpdateState {
public:
    void Initialize() override;
};

} // namespace Game::Level::Canteen::CanteenRepastStates
