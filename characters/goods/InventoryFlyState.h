#pragma once

#include "characters/goods/InventoryState.h"
#include "engine/core/Vector3.h"

namespace Game::Level {

// The good flies in a straight line to a point in the flight time and then announces its end.
// Leaving the state does not stop the move: a good flown again mid-flight ends both moves, and
// both announce their end.
class InventoryFlyState : public InventoryState {
public:
    InventoryFlyState(Engine::Vector3 endPosition, float flightTime)
        : EndPosition(endPosition), FlightTime(flightTime) {}

    Engine::Vector3 EndPosition;
    float FlightTime = 0.0f;

    void Initialize() override;
    void Dispose() override {}
};

} // namespace Game::Level
