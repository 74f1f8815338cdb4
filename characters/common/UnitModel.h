#pragma once

#include "framework/core/Observable.h"

namespace Game::Level {

// The observable model of a walking character.
class UnitModel : public ::Core::Observable {
public:
    float WalkSpeed = 0.0f;
    float RotateSpeed = 0.0f;
    int InventoryMax = 0;
};

} // namespace Game::Level
