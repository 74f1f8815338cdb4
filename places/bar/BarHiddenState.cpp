/*
 * Keeps a bar that is not on offer out of sight and waits for the event that ends the wait. An
 * unbought bar leaves on a star change that meets the offer rule, a bought one when its area is
 * bought. Level changes just refresh the walls. The _active flag ties it together: handlers do
 * nothing unless it is set.
 */
#include "places/bar/BarHiddenState.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/bar/BarController.h"
#include "places/bar/BarPurchasedState.h"
#include "places/bar/BarReadyToPurchaseState.h"
#include "places/bar/BarView.h"

namespace Game::Level::Bar::BarStates {

void BarHiddenState::Initialize() {
    _area = _gameManager->FindArea(_bar->Model->Area);
    BarView& view = *_bar->View;
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(false);
    if (EntityHudView* hud = view.HudView.Get()) hud->gameObject().SetActive(false);
    _active = true;
    // Needs _active set first, or the walls would not be set for the current level.
    OnLvlChanged(HotelLevel());
    _gameManager->PROGRESS_CHANGED += {this, &BarHiddenState::OnProgressChanged};
    _gameManager->LEVEL_CHANGED += {this, &BarHiddenState::OnLvlChanged};
    if (_bar->Model->IsPurchased) _gameManager->AREA_PURCHASED += {this, &BarHiddenState::OnAreaPurchased};
}

void BarHiddenState::Dispose() {
    if (!_active) return;
    _active = false;
    _gameManager->PROGRESS_CHANGED -= {this, &BarHiddenState::OnProgressChanged};
    _gameManager->LEVEL_CHANGED -= {this, &BarHiddenState::OnLvlChanged};
    _gameManager->AREA_PURCHASED -= {this, &BarHiddenState::OnAreaPurchased};
}

void BarHiddenState::OnLvlChanged(int level) {
    if (_active) _bar->View->UpdateWallsHiddenState(level);
}

void BarHiddenState::OnProgressChanged(int stars) {
    // A bought bar ignores the stars, so it is not put up for sale twice.
    if (!_active || _bar->Model->IsPurchased) return;
    if (IsPurchasable(_area, stars)) _bar->SwitchToState(std::make_unique<BarReadyToPurchaseState>());
}

void BarHiddenState::OnAreaPurchased(AreaController* area) {
    // Purchases of other areas are passed over.
    if (!_active || !area || area->Area != _bar->Model->Area || !area->Model->IsPurchased) return;
    _bar->SwitchToState(std::make_unique<BarPurchasedState>());
}

} // namespace Game::Level::Bar::BarStates
