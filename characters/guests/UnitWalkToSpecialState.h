#pragma once

#include "characters/guests/UnitLaterState.h"
#include "data/config/EntityType.h"

namespace Game::Level::Unit {

// A guest walking to the stock pad of the horse park (HorsePark) or the bonfire yard
// (Bonfire). The visit is not played yet (UnitLaterState).
class UnitWalkToSpecialState : public UnitLaterState {
public:
    explicit UnitWalkToSpecialState(Config::EntityType type)
        : UnitLaterState("UnitWalkToSpecialState"), Type(type) {}

    Config::EntityType Type;
};

} // namespace Game::Level::Unit
