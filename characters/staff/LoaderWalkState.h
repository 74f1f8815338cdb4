#pragma once

#include "characters/staff/LoaderUpdateState.h"
#include "engine/core/Vector3.h"

namespace Game::Level::Loader::LoaderStates {

// A loader walking to a point at its level's speed; it arrives once its figure has stood at the
// point for the figure's stable time. Its upgrade pad stays live on the way.
class LoaderWalkState : public LoaderUpdateState {
public:
    explicit LoaderWalkState(Engine::Vector3 endPosition) : _endPosition(endPosition) {}

    void Initialize() override;
    void Dispose() override;
    virtual void OnReachDistance() = 0;

    void OnTick();

protected:
    Engine::Vector3 _endPosition;
    float timeAtDestination = 0.0f;

private:
    bool _walking = false;
};

} // namespace Game::Level::Loader::LoaderStates
