/*
 * Runs the figure to the shelf and hands over to the arrived state, which is the one that
 * announces the arrival.
 */
#include "characters/courier/RunBrotherWalkToUtilityState.h"

#include "characters/courier/RunBrotherController.h"

namespace Game::Level::RunBrother::RunBrotherStates {

void RunBrotherWalkToUtilityState::PlayWalk(RunBrotherUnitView& figure) {
    figure.Run();
}

void RunBrotherWalkToUtilityState::OnReachDistance() {
    _run->ArrivedToUtility();
}

} // namespace Game::Level::RunBrother::RunBrotherStates
