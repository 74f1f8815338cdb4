/*
 * Collects the hiding walls once at Awake, then hides them all or shows them by level through
 * HotelWalls.
 */
#include "places/venue/VenueView.h"

#include "places/common/HotelWalls.h"

namespace Game::Level {

void VenueView::Awake() {
    PlaceWithCashPileView::Awake();
    _hidingWalls = HotelWalls::Collect(_hidingWallsHolder);
}

void VenueView::HideHidingWalls() {
    HotelWalls::HideAll(_hidingWalls);
}

void VenueView::UpdateHidingWalls(int level) {
    HotelWalls::ShowLevel(_hidingWalls, level);
}

} // namespace Game::Level
