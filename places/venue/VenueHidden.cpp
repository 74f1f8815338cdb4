/*
 * Keeps an unavailable venue out of sight and decides when it may leave that step. Initialize
 * hides everything and subscribes to the manager's events; stars or a bought area then lead to the
 * offer, or straight to the working state for a venue already paid for. The area is cached in
 * _area and refreshed when its purchase is announced.
 */
#include "places/venue/VenueHidden.h"

#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/common/EntityModel.h"
#include "places/venue/VenueState.h"
#include "places/venue/VenueView.h"

namespace Game::Level::Venue {

void VenueHidden::Initialize() {
    _area = _state.FindVenueArea();
    _state.ShowMeshes(false);
    _state.ShowHud(false);
    // Walls are cleared first; ApplyLevel below then shows those of the current level, if the area
    // is bought.
    if (VenueView* walls = _state.VenueWalls()) {
        walls->HideWallsHiddenState();
        walls->HideHidingWalls();
    }
    // ApplyLevel does nothing while this is false, so the flag has to be set before that call.
    _active = true;
    ApplyLevel(_state.HotelLevel());
    GameManager& manager = _state.Manager();
    manager.PROGRESS_CHANGED += {this, &VenueHidden::OnProgressChanged};
    const bool hasWalls = _state.Kind().HasWalls;
    if (hasWalls) manager.LEVEL_CHANGED += {this, &VenueHidden::OnLvlChanged};
    // A seat is re-tested by the stars alone; one saved as bought waits for its area all the same.
    if (hasWalls || _state.VenueModel().IsPurchased)
        manager.AREA_PURCHASED += {this, &VenueHidden::OnAreaPurchased};
}

void VenueHidden::Dispose() {
    if (!_active) return;
    _active = false;
    GameManager& manager = _state.Manager();
    // All three handlers are removed whatever Initialize added, so removing one that was never
    // added has to remain harmless.
    manager.PROGRESS_CHANGED -= {this, &VenueHidden::OnProgressChanged};
    manager.LEVEL_CHANGED -= {this, &VenueHidden::OnLvlChanged};
    manager.AREA_PURCHASED -= {this, &VenueHidden::OnAreaPurchased};
}

void VenueHidden::OnProgressChanged(int stars) {
    if (_active) CheckIsPurchasable(stars);
}

void VenueHidden::OnAreaPurchased(AreaController* area) {
    // Purchases of other areas are ignored; only the venue's own area can change the outcome.
    if (!_active || !area || area->Area != _state.VenueModel().Area) return;
    _area = area;
    if (_state.VenueModel().IsPurchased) {
        if (VenueState::IsAreaBought(area)) _state.SwitchToWorking();
        return;
    }
    CheckIsPurchasable(_state.BuildStars());
    // Until now the area was unbought and ApplyLevel showed nothing, so the walls must be brought
    // up here and not wait for the next level change.
    ApplyLevel(_state.HotelLevel());
}

void VenueHidden::OnLvlChanged(int level) {
    if (_active) ApplyLevel(level);
}

void VenueHidden::CheckIsPurchasable(int stars) {
    // Bought already (its area is not): never offered again.
    if (_state.VenueModel().IsPurchased) return;
    if (_state.CheckIsPurchasable(_area, stars)) _state.SwitchToReadyToPurchase();
}

void VenueHidden::ApplyLevel(int level) {
    VenueView* walls = _state.VenueWalls();
    // Venues without walls and areas not yet bought end here without any change.
    if (_active && walls && VenueState::IsAreaBought(_area)) walls->UpdateWallsHiddenState(level);
}

} // namespace Game::Level::Venue
