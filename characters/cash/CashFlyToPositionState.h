#pragma once

#include <vector>

#include "characters/cash/CashState.h"
#include "engine/core/Vector3.h"
#include "engine/tween/SequenceHandle.h"

namespace Game::Level {

// A pack flying to a point: onto a pile (straight), a VIP's loose coin (a hop out first), or a
// payment coin (along a low arc from the player to the paid place). It lands with a last short
// move onto the end point.
class CashFlyToPositionState : public CashState {
public:
    explicit CashFlyToPositionState(Engine::Vector3 endPosition) : EndPosition(endPosition) {}

    Engine::Vector3 EndPosition;
    bool IsVip = false;
    bool IsRemove = false;
    bool IsFlyToRemove = false;
    float elapsedTime = 0.0f;

    void Initialize() override;
    void Dispose() override;

    // n + 1 points from start to end: x and z run straight, y hops 0.3 above the start's height
    // midway and ends exactly at end.y.
    static std::vector<Engine::Vector3> CreateParabolicPath(Engine::Vector3 start, Engine::Vector3 end,
                                                            int segments);

    // A payment coin farther than this from its end takes the long arc.
    static constexpr float LongArcDistance = 0.8f;

protected:
    // Runs once the pack has landed on its end point.
    virtual void OnEnd();

private:
    // Adds the flight before the landing move and answers the landing move's time.
    float AppendFlight(Engine::SequenceHandle& sequence);

    Engine::SequenceHandle _sequence;
};

} // namespace Game::Level
