/*
 * Puts a hired loader at rest at home, on top of the upgrade handling that the base entry starts.
 */
#include "characters/staff/LoaderIdleState.h"

#include "characters/common/LoaderUnitView.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "places/common/LoaderController.h"
#include "places/common/LoaderView.h"

namespace Game::Level::Loader::LoaderStates {

void LoaderIdleState::Initialize() {
    LoaderUpdateState::Initialize();
    if (Engine::GameObject* chest = _loader->View->LoaderChest.Get()) chest->SetActive(true);
    _loader->IsAtHome = true;
    if (LoaderUnitView* figure = _loader->UnitView()) {
        // Turned before it is shown, so the figure does not appear facing the wrong way.
        figure->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        figure->Unhide();
        // The agent is off while the loader stands, so navigation cannot move or turn the figure.
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
        figure->Idle(_loader->Inventories);
        figure->PlaySkinView(_loader->Model->Lvl);
    }
}

} // namespace Game::Level::Loader::LoaderStates
