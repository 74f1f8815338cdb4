/*
 * Tells the loader it has arrived home once the inherited walk ends.
 */
#include "characters/staff/LoaderWalkHomeState.h"

#include "places/common/LoaderController.h"

namespace Game::Level::Loader::LoaderStates {

void LoaderWalkHomeState::OnReachDistance() {
    _loader->FireArrivedHome();
}

} // namespace Game::Level::Loader::LoaderStates
