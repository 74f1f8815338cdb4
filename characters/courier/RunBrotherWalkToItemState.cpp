/*
 * Announces the arrival without choosing a next state; this walk stays current until the courier
 * is given another order.
 */
#include "characters/courier/RunBrotherWalkToItemState.h"

#include "characters/courier/RunBrotherController.h"

namespace Game::Level::RunBrother::RunBrotherStates {

void RunBrotherWalkToItemState::PlayWalk(RunBrotherUnitView& figure) {
    figure.Work();
}

void RunBrotherWalkToItemState::OnReachDistance() {
    _run->FireArrivedToItem();
}

} // namespace Game::Level::RunBrother::RunBrotherStates
