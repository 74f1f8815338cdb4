/*
 * Tells the loader it has reached the utility once the inherited walk ends.
 */
#include "characters/staff/LoaderWalkToUtilityState.h"

#include "places/common/LoaderController.h"

namespace Game::Level::Loader::LoaderStates {

void LoaderWalkToUtilityState::OnReachDistance() {
    _loader->ArrivedToUtility();
}

} // namespace Game::Level::Loader::LoaderStates
