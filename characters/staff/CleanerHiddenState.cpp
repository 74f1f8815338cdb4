/*
 * Hides the cleaner and waits for a progress change or an area purchase to bring it out. Both
 * handlers refresh _area and meet in CheckIsPurchasable, which sends a hired cleaner to work and
 * offers one not yet hired. _active spans the time from Initialize to Dispose, and no switch is
 * made outside it.
 */
#include "characters/staff/CleanerHiddenState.h"

#include <memory>

#include "characters/common/CleanerUnitView.h"
#include "characters/staff/CleanerIdleState.h"
#include "characters/staff/CleanerReadyToPurchaseState.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"

namespace Game::Level::Cleaner::CleanerState {

void CleanerHiddenState::Initialize() {
    _area = _gameManager->FindArea(_cleaner->Model->Area);
    if (CleanerUnitView* figure = _cleaner->UnitView()) {
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
        figure->gameObject().SetActive(false);
    }
    if (EntityHudView* hud = _cleaner->View->HudView.Get()) hud->gameObject().SetActive(false);
    _active = true;
    _gameManager->PROGRESS_CHANGED += {this, &CleanerHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED += {this, &CleanerHiddenState::OnAreaPurchased};
}

void CleanerHiddenState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->PROGRESS_CHANGED -= {this, &CleanerHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED -= {this, &CleanerHiddenState::OnAreaPurchased};
}

void CleanerHiddenState::OnProgressChanged(int stars) {
    // Looked up again on each change, so the result from Initialize is not relied on.
    _area = _gameManager->FindArea(_cleaner->Model->Area);
    CheckIsPurchasable(stars);
}

void CleanerHiddenState::OnAreaPurchased(AreaController* area) {
    // The event also comes for other areas: for a cleaner of area 2, buying area 3 stops here.
    if (!_active || !area || area->Area != _cleaner->Model->Area) return;
    _area = area;
    CheckIsPurchasable(BuildStars());
}

void CleanerHiddenState::CheckIsPurchasable(int stars) {
    if (!_active) return;
    // This branch returns either way, so a hired cleaner never reaches the offer below, even while
    // its area is still unbought.
    if (_cleaner->Model->IsPurchased) {
        if (_area && _area->Model->IsPurchased) _cleaner->SwitchToState(std::make_unique<CleanerIdleState>());
        return;
    }
    if (IsPurchasable(_area, stars)) _cleaner->SwitchToState(std::make_unique<CleanerReadyToPurchaseState>());
}

} // namespace Game::Level::Cleaner::CleanerState
