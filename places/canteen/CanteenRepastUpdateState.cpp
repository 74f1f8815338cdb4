/*
 * Shows a bought table's meshes and hides its sign; derived states call this Initialize first and
 * then add their own setup.
 */
#include "places/canteen/CanteenRepastUpdateState.h"

#include "data/config/GameConfig.h"

namespace Game::Level::Canteen::CanteenRepastStates {

Injection::InjectFieldList CanteenRepastUpdateState::InjectFields() const {
    return Injection::Inject<&CanteenRepastUpdateState::_config>(CanteenRepastState::InjectFields());
}

void CanteenRepastUpdateState::Initialize() {
    ShowMeshes(true);
    ShowHud(false);
}

} // namespace Game::Level::Canteen::CanteenRepastStates
