#pragma once

#include "characters/guests/UnitLaterState.h"

namespace Game::Level {
class CanteenRepastController;
}

namespace Game::Level::Unit {

// A guest walking to a free canteen table. The meal is not played yet (UnitLaterState).
class UnitWalkToCanteenRepastState : public UnitLaterState {
public:
    explicit UnitWalkToCanteenRepastState(CanteenRepastController* repast)
        : UnitLaterState("UnitWalkToCanteenRepastState"), Repast(repast) {}

    CanteenRepastController* Repast;
};

} // namespace Game::Level::Unit
