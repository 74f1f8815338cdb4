/*
 * Stops the figure before announcing the arrival, so a listener that sends the courier on at once
 * is not overridden.
 */
#include "characters/courier/RunBrotherArrivedToUtilityState.h"

#include "characters/courier/RunBrotherController.h"

namespace Game::Level::RunBrother::RunBrotherStates {

void RunBrotherArrivedToUtilityState::Initialize() {
    if (RunBrotherUnitView* figure = _run->UnitView.Get()) figure->Idle();
    _run->FireStaffArrivedToUtility();
}

} // namespace Game::Level::RunBrother::RunBrotherStates
