/*
 * Sets the look a stall state starts from: meshes shown, HUD hidden, saddle off and the horse's
 * navigation agent disabled. HorseMewsAvailableState runs this Initialize first and then adds its
 * own part.
 */
#include "places/horse/HorseMewsUpdateState.h"

#include "characters/common/UnitView.h"
#include "data/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "places/horse/HorseMewsController.h"

namespace Game::Level::Horse::HorseMewsStates {

Injection::InjectFieldList HorseMewsUpdateState::InjectFields() const {
    return Injection::Inject<&HorseMewsUpdateState::_config>(HorseMewsState::InjectFields());
}

void HorseMewsUpdateState::Initialize() {
    ShowMeshes(true);
    ShowHud(false);
    // The pad or its view may be missing; meshes and HUD are set before this test, so they change
    // either way.
    const ItemHorseMewsView* pad = _horse->Item ? _horse->Item->View.Get() : nullptr;
    if (!pad) return;
    if (Engine::GameObject* saddle = pad->SaddleObj().Get()) saddle->SetActive(false);
    if (UnitView* horse = pad->HorseUnitView().Get())
        if (Engine::NavMeshAgent* agent = horse->agent().Get()) agent->SetEnabled(false);
}

} // namespace Game::Level::Horse::HorseMewsStates
