/*
 * Tells the loader it has reached the item once the inherited walk ends.
 */
#include "characters/staff/LoaderWalkToItemState.h"

#include "places/common/LoaderController.h"

namespace Game::Level::Loader::LoaderStates {

void LoaderWalkToItemState::OnReachDistance() {
    _loader->FireArrivedToItem();
}

} // namespace Game::Level::Loader::LoaderStates
