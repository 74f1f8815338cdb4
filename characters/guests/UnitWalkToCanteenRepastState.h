#pragma once

#include "characters/guests/UnitWalkState.h"

namespace Game::Level {
class CanteenRepastController;
}

namespace Game::Level::Unit {

// A guest walking to a free canteen table, to the table's seat point. The table stops being
// free as the walk starts, so no second guest is sent to it on the way; on arrival the guest
// sits down and the table waits for the dishes it orders.
class UnitWalkToCanteenRepastState : public UnitWalkState {
public:
    explicit UnitWalkToCanteenRepastState(CanteenRepastController* repast) : Repast(repast) {}

    void Initialize() override;

    CanteenRepastController* Repast;

protected:
    void OnReachDistance() override;
};

} // namespace Game::Level::Unit
