/*
 * Walks the figure to the exit, then switches its agent off before Hidden, so the agent no longer
 * steers a figure that is being placed directly.
 */
#include "characters/courier/RunBrotherWalkToRemoveState.h"

#include "characters/courier/RunBrotherController.h"

namespace Game::Level::RunBrother::RunBrotherStates {

void RunBrotherWalkToRemoveState::PlayWalk(RunBrotherUnitView& figure) {
    figure.Walk(0);
}

void RunBrotherWalkToRemoveState::OnReachDistance() {
    if (RunBrotherUnitView* figure = _run->UnitView.Get())
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
    _run->Hidden();
}

} // namespace Game::Level::RunBrother::RunBrotherStates
