/*
 * Hides the loader and its sign and waits for an event that lets it appear. Both events lead to
 * CheckIsPurchasable, which puts a hired loader to work once its area is bought and offers one not
 * hired yet when the rule allows.
 */
#include "characters/staff/LoaderHiddenState.h"

#include "characters/common/LoaderUnitView.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/EntityHudView.h"
#include "places/common/LoaderController.h"
#include "places/common/LoaderView.h"

namespace Game::Level::Loader::LoaderStates {

void LoaderHiddenState::Initialize() {
    if (LoaderUnitView* figure = _loader->UnitView()) {
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
        figure->gameObject().SetActive(false);
    }
    if (EntityHudView* hud = _loader->View->HudView.Get()) hud->gameObject().SetActive(false);
    _active = true;
    _gameManager->PROGRESS_CHANGED += {this, &LoaderHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED += {this, &LoaderHiddenState::OnAreaPurchased};
}

void LoaderHiddenState::Dispose() {
    // A second call, or one without Initialize, has nothing to undo.
    if (!_active) return;
    _active = false;
    _gameManager->PROGRESS_CHANGED -= {this, &LoaderHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED -= {this, &LoaderHiddenState::OnAreaPurchased};
}

void LoaderHiddenState::OnProgressChanged(int stars) {
    CheckIsPurchasable(_gameManager->FindArea(_loader->Model->Area), stars);
}

void LoaderHiddenState::OnAreaPurchased(AreaController* area) {
    if (!area || area->Area != _loader->Model->Area) return;
    CheckIsPurchasable(area, BuildStars());
}

void LoaderHiddenState::CheckIsPurchasable(const AreaController* area, int stars) {
    // Stops a call that comes after Dispose from switching the loader again.
    if (!_active) return;
    // Kept in a local because Idle replaces this state, and FireStaffPurchased still has to be
    // called on the loader afterwards.
    LoaderController* loader = _loader;
    if (loader->Model->IsPurchased) {
        if (area && area->Model->IsPurchased) {
            loader->Idle();
            loader->FireStaffPurchased();
        }
        // A hired loader leaves here even when its area is missing or not bought, so it never
        // reaches the offer test.
        return;
    }
    if (IsPurchasable(area, stars)) loader->ReadyToPurchase();
}

} // namespace Game::Level::Loader::LoaderStates
