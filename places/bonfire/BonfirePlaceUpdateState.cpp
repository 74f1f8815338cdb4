/*
 * Sets the look shared by the seat states built on it: meshes shown, sign hidden. An override of
 * Initialize has to call this one to get it.
 */
#include "places/bonfire/BonfirePlaceUpdateState.h"

#include "data/config/GameConfig.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

Injection::InjectFieldList BonfirePlaceUpdateState::InjectFields() const {
    return Injection::Inject<&BonfirePlaceUpdateState::_config>(BonfirePlaceState::InjectFields());
}

void BonfirePlaceUpdateState::Initialize() {
    ShowMeshes(true);
    ShowHud(false);
}

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
