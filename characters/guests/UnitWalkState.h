#pragma once

#include "characters/guests/UnitState.h"
#include "engine/core/Vector3.h"

namespace Game::Level {
class UnitView;
}

namespace Game::Level::Unit {

// Walks the unit to a point on its navigation agent, then idles there (UnitIdleState).
// Arrival is the view's arrival test held for the view's requiredStableTime in a row, so a
// guest brushing past its point does not count as there. A figure without an agent (a bare
// test figure) walks a straight line at its walking speed instead. Subclasses decide what
// arrival does (OnReachDistance).
class UnitWalkState : public UnitState {
public:
    explicit UnitWalkState(Engine::Vector3 position) : _position(position) {}

    void Initialize() override;
    void Dispose() override;

    Engine::Vector3 Destination() const { return _position; }
    float timeAtDestination = 0.0f;

protected:
    // For subclasses that choose the end position in Initialize.
    UnitWalkState() = default;
    virtual void OnReachDistance();
    void SetDestination(Engine::Vector3 position) { _position = position; }

private:
    void StartWalkAnimation();
    void OnTick();
    // The agentless straight-line walk: one step; true at the point.
    bool StepStraight(UnitView& view);

    Engine::Vector3 _position;
    bool _subscribed = false;
};

} // namespace Game::Level::Unit
