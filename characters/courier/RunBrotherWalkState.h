#pragma once

#include "characters/courier/RunBrotherState.h"
#include "engine/core/Vector3.h"

namespace Game::Level {
class RunBrotherUnitView;
}

namespace Game::Level::RunBrother::RunBrotherStates {

// The courier on its way, at RunSpeed. A walk ends on arrival. A waiting guest's need marker
// touching the courier (the level's IsRunSpecial, consumed by every walk) ends at once only the
// walk that brings a guest its good: the courier then counts as arrived where it stands; any
// other walk goes on (no good flies across the map to where the courier happened to be).
class RunBrotherWalkState : public RunBrotherState {
public:
    explicit RunBrotherWalkState(Engine::Vector3 endPosition) : _endPosition(endPosition) {}

    void Initialize() override;
    void Dispose() override;
    virtual void OnReachDistance() = 0;
    void OnTick();

    Engine::Vector3 EndPosition() const { return _endPosition; }

protected:
    // The figure's animation for this walk, played once the agent is under way.
    virtual void PlayWalk(RunBrotherUnitView& figure) = 0;
    // Whether a need marker's touch ends this walk.
    virtual bool EndsOnNeedContact() const { return false; }

    Engine::Vector3 _endPosition;

private:
    bool _listening = false;
};

} // namespace Game::Level::RunBrother::RunBrotherStates
