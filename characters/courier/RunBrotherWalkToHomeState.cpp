/*
 * Runs the figure home and reports the arrival before Idle clears IsWork, so listeners still see
 * the job flag unchanged.
 */
#include "characters/courier/RunBrotherWalkToHomeState.h"

#include "characters/courier/RunBrotherController.h"

namespace Game::Level::RunBrother::RunBrotherStates {

void RunBrotherWalkToHomeState::PlayWalk(RunBrotherUnitView& figure) {
    figure.Run();
}

void RunBrotherWalkToHomeState::OnReachDistance() {
    _run->FireArrivedHome();
    _run->Idle();
}

} // namespace Game::Level::RunBrother::RunBrotherStates
