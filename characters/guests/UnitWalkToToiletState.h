#pragma once

#include "characters/guests/UnitWalkState.h"

namespace Game::Level {
class ItemToiletController;
class ToiletController;
} // namespace Game::Level

namespace Game::Level::Unit {

// A guest walking to a toilet cabin, to the cabin's customer point. The cabin is taken (its
// free flag cleared) as the walk starts, so no second guest is sent to it on the way.
class UnitWalkToToiletState : public UnitWalkState {
public:
    UnitWalkToToiletState(ToiletController* toilet, ItemToiletController* cabine)
        : Toilet(toilet), Cabine(cabine) {}

    void Initialize() override;

    ToiletController* Toilet;
    ItemToiletController* Cabine;

protected:
    void OnReachDistance() override;
};

} // namespace Game::Level::Unit
