#pragma once

#include "framework/core/Observable.h"

namespace Game::Level {

// How fast a walking character walks and turns and how many goods it may carry.
class UnitModel : public ::Core::Observable {
public:
    UnitModel() = default;
    UnitModel(float walkSpeed, float rotateSpeed, int inventoryMax)
        : WalkSpeed(walkSpeed), RotateSpeed(rotateSpeed), InventoryMax(inventoryMax) {}

    float WalkSpeed = 0.0f;   // units per second
    float RotateSpeed = 0.0f; // turning rate factor
    int InventoryMax = 0;
};

} // namespace Game::Level
