/*
 * Keeps a toilet that cannot be offered yet out of sight and waits for the event that changes
 * this. Progress, area and cleaner events end in CheckIsPurchasable, which either does nothing or
 * switches the toilet to its next state, while the level event only updates walls. Initialize
 * subscribes the four handlers and Dispose removes the same four; _active makes a handler called
 * outside that span do nothing.
 */
#include "places/toilet/ToiletHiddenState.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/CleanerController.h"
#include "places/toilet/ToiletController.h"
#include "places/toilet/ToiletPurchasedState.h"
#include "places/toilet/ToiletReadyToPurchaseState.h"
#include "places/toilet/ToiletView.h"

namespace Game::Level::Toilet::ToiletState {

void ToiletHiddenState::Initialize() {
    _area = _gameManager->FindArea(_toilet->Model->Area);
    ToiletView& view = *_toilet->View;
    if (Engine::GameObject* meshes = view.MeshesHolder.Get()) meshes->SetActive(false);
    if (EntityHudView* hud = view.HudView.Get()) hud->gameObject().SetActive(false);
    view.HideWallsPurchasedState();
    view.HideWallsHiddenState();
    // Set before the direct OnLvlChanged call, which would otherwise return without updating the
    // walls.
    _active = true;
    OnLvlChanged(HotelLevel());
    _gameManager->PROGRESS_CHANGED += {this, &ToiletHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED += {this, &ToiletHiddenState::OnAreaPurchased};
    _gameManager->LEVEL_CHANGED += {this, &ToiletHiddenState::OnLvlChanged};
    _gameManager->CLEANER_PURCHASED += {this, &ToiletHiddenState::OnCleanerPurchased};
}

void ToiletHiddenState::Dispose() {
    _active = false;
    _gameManager->PROGRESS_CHANGED -= {this, &ToiletHiddenState::OnProgressChanged};
    _gameManager->AREA_PURCHASED -= {this, &ToiletHiddenState::OnAreaPurchased};
    _gameManager->LEVEL_CHANGED -= {this, &ToiletHiddenState::OnLvlChanged};
    _gameManager->CLEANER_PURCHASED -= {this, &ToiletHiddenState::OnCleanerPurchased};
}

// Without a bought area the walls stay as Initialize left them, both sets hidden.
void ToiletHiddenState::OnLvlChanged(int level) {
    if (_active && _area && _area->Model->IsPurchased) _toilet->View->UpdateWallsHiddenState(level);
}

void ToiletHiddenState::OnProgressChanged(int stars) {
    CheckIsPurchasable(stars);
}

void ToiletHiddenState::OnAreaPurchased(AreaController* area) {
    if (!_active || !area || area->Area != _toilet->Model->Area) return;
    // Stored first, since both calls below read _area and FindArea may have returned null in
    // Initialize.
    _area = area;
    CheckIsPurchasable(BuildStars());
    OnLvlChanged(HotelLevel());
}

void ToiletHiddenState::OnCleanerPurchased(CleanerController* cleaner) {
    if (!cleaner || cleaner->Model->Area != _toilet->Model->Area || !_toilet->Model->MustPurchaseCleaner) return;
    CheckIsPurchasable(BuildStars());
}

void ToiletHiddenState::CheckIsPurchasable(int stars) {
    if (!_active) return;
    // Tested before the offer rule, so a bought toilet whose area is still unbought stops here and
    // keeps waiting.
    if (_toilet->Model->IsPurchased) {
        // Saved as bought before its area was: bought as soon as the area is, never paid twice.
        if (_area && _area->Model->IsPurchased) _toilet->SwitchToState(std::make_unique<ToiletPurchasedState>());
        return;
    }
    if (IsPurchasable(_area, stars)) _toilet->SwitchToState(std::make_unique<ToiletReadyToPurchaseState>());
}

} // namespace Game::Level::Toilet::ToiletState
