#pragma once

#include "characters/guests/UnitLaterState.h"

namespace Game::Level {
class ItemToiletController;
class ToiletController;
} // namespace Game::Level

namespace Game::Level::Unit {

// A guest walking to a free toilet cabin. The cabin visit is not played yet (UnitLaterState).
class UnitWalkToToiletState : public UnitLaterState {
public:
    UnitWalkToToiletState(ToiletController* toilet, ItemToiletController* cabine)
        : UnitLaterState("UnitWalkToToiletState"), Toilet(toilet), Cabine(cabine) {}

    ToiletController* Toilet;
    ItemToiletController* Cabine;
};

} // namespace Game::Level::Unit
