/*
 * Runs the hall once it is bought. Initialize announces the purchase, pairs walls with their
 * areas, sets the walls and then subscribes to level and area changes. From then on the two
 * handlers update the walls until Dispose unsubscribes them.
 */
#include "places/canteen/CanteenPurchaseState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenView.h"

namespace Game::Level::Canteen::CanteenStates {

namespace {
void Show(const Engine::Ref<HotelWallView>& wall, bool shown) {
    if (wall) wall->gameObject().SetActive(shown);
}
} // namespace

void CanteenPurchaseState::Initialize() {
    _gameManager->FireEntityPurchased(Config::EntityType::Canteen);
    CanteenView& view = *_canteen->View;
    // Set before the walk, because OnAreaPurchased does nothing while the state is inactive.
    _active = true;
    bool unboughtMet = false;
    for (const Engine::Ref<HotelWallView>& wall : view.HidingWallsViews()) {
        if (!wall || wall->HideOnArea == 0) continue;
        AreaController* area = _gameManager->FindArea(wall->HideOnArea);
        if (!area) continue; // logged by the game manager
        // Added before the call below, which looks the area up in this list and so sees just the
        // walls walked so far.
        _wallAreaMap.emplace_back(area, wall);
        // With areas bought, unbought, bought in view order, the first wall is hidden, the second
        // is left alone, and the third is hidden in a pass that also shows the second.
        if (IsAreaBought(area) || unboughtMet)
            OnAreaPurchased(area);
        else
            unboughtMet = true;
    }
    view.UpdateHidingWalls(HotelLevel());
    view.HideWallsHiddenState();
    ShowMeshes(true);
    ShowHud(false);
    _gameManager->FirePlayerBuyCanteen();
    _gameManager->LEVEL_CHANGED += {this, &CanteenPurchaseState::OnLvlChanged};
    _gameManager->AREA_PURCHASED += {this, &CanteenPurchaseState::OnAreaPurchased};
}

void CanteenPurchaseState::Dispose() {
    // Makes a repeated Dispose, or one without Initialize, a no-op.
    if (!_active) return;
    _active = false;
    _gameManager->LEVEL_CHANGED -= {this, &CanteenPurchaseState::OnLvlChanged};
    _gameManager->AREA_PURCHASED -= {this, &CanteenPurchaseState::OnAreaPurchased};
}

void CanteenPurchaseState::OnLvlChanged(int level) {
    if (_active) _canteen->View->UpdateHidingWalls(level);
}

void CanteenPurchaseState::OnAreaPurchased(AreaController* area) {
    if (!_active || !area) return;
    const auto own = std::find_if(_wallAreaMap.begin(), _wallAreaMap.end(),
                                  [area](const auto& entry) { return entry.first == area; });
    // Areas that have no wall on this hall are ignored.
    if (own == _wallAreaMap.end()) return;
    Show(own->second, false);
    for (const auto& [other, wall] : _wallAreaMap)
        if (wall && wall->HideOnArea != own->second->HideOnArea) Show(wall, !IsAreaBought(other));
}

} // namespace Game::Level::Canteen::CanteenStates
