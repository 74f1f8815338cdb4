#pragma once

#include "characters/courier/RunBrotherWalkState.h"

namespace Game::Level::RunBrother::RunBrotherStates {

// Carrying goods to a delivery pad or a waiting guest.
class RunBrotherWalkToItemState : public RunBrotherWalkState {
public:
    // toGuest: the walk brings a special good to a waiting guest.
    explicit RunBrotherWalkToItemState(Engine::Vector3 endPosition, bool toGuest = false)
        : RunBrotherWalkState(endPosition), _toGuest(toGuest) {}
    void OnReachDistance() override;

protected:
    void PlayWalk(RunBrotherUnitView& figure) override;
    bool EndsOnNeedContact() const override { return _toGuest; }

private:
    bool _toGuest = false;
};

} // namespace Game::Level::RunBrother::RunBrotherStates
