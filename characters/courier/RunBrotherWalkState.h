#pragma once

#include "characters/courier/RunBrotherState.h"
#include "engine/core/Vector3.h"

namespace Game::Level {
class RunBrotherUnitView;
}

namespace Game::Level::RunBrother::RunBrotherStates {

// The courier on its way, at RunSpeed. A walk ends on arrival, or at once when a waiting guest's
// need marker touched the courier (the level's IsRunSpecial, consumed here): the courier then
// counts as arrived wherever it stands.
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

    Engine::Vector3 _endPosition;

private:
    bool _listening = false;
};

} // namespace Game::Level::RunBrother::RunBrotherStates
