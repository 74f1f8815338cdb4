/*
 * Stands the loader in the pose for what it carries before announcing its arrival, so listeners
 * find it already standing.
 */
#include "characters/staff/LoaderArrivedToUtilityState.h"

#include "characters/common/LoaderUnitView.h"
#include "places/common/LoaderController.h"

namespace Game::Level::Loader::LoaderStates {

void LoaderArrivedToUtilityState::Initialize() {
    if (LoaderUnitView* figure = _loader->UnitView()) figure->Idle(_loader->Inventories);
    _loader->FireStaffArrivedToUtility();
}

} // namespace Game::Level::Loader::LoaderStates
