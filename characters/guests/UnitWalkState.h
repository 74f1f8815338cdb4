#pragma once

#include "characters/guests/UnitState.h"
#include "engine/core/Vector3.h"

namespace Game::Level::Unit {

// Walks the unit to a point, then idles there (UnitIdleState). Until the navigation agent
// steers the figures, the walk is a straight line at the unit's walking speed, one step per
// frame; subclasses decide what arrival does.
class UnitWalkState : public UnitState {
public:
    explicit UnitWalkState(Engine::Vector3 position) : _position(position) {}

    void Initialize() override;
    void Dispose() override;

    Engine::Vector3 Destination() const { return _position; }

protected:
    virtual void OnArrived();
    void SetDestination(Engine::Vector3 position) { _position = position; }

private:
    void OnTick();

    Engine::Vector3 _position;
    bool _subscribed = false;
};

} // namespace Game::Level::Unit
