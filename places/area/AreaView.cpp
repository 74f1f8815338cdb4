/*
 * Gathers an area's level pieces from their holders once, on waking, and lets the area states hide
 * them or show them by level. Floors and permanent walls go through ConstructionPieces, both kinds
 * of hiding wall through HotelWalls. The hide and update calls work on the lists filled in Awake,
 * so before it they find nothing to change.
 */
#include "places/area/AreaView.h"

#include "places/common/ConstructionPieces.h"
#include "places/common/HotelWalls.h"

namespace Game::Level {

void AreaView::Awake() {
    _floors = ConstructionPieces::Collect(_floorsHolder);
    _hidingWalls = HotelWalls::Collect(_hidingWallsHolder);
    _permanentWalls = ConstructionPieces::Collect(_permanentWallsHolder);
    _specialHidingWalls = HotelWalls::Collect(_specialHidingWallsHolder);
    HideAdsBoxs();
}

void AreaView::HideFloors() {
    ConstructionPieces::HideAll(_floors);
}
void AreaView::UpdateFloors(int level) {
    ConstructionPieces::ShowLevel(_floors, level);
}
void AreaView::HideHidingWalls() {
    HotelWalls::HideAll(_hidingWalls);
}
void AreaView::UpdateHidingWalls(int level) {
    HotelWalls::ShowLevel(_hidingWalls, level);
}
void AreaView::HidePermanentWalls() {
    ConstructionPieces::HideAll(_permanentWalls);
}
void AreaView::UpdatePermanentWalls(int level) {
    ConstructionPieces::ShowLevel(_permanentWalls, level);
}
void AreaView::HideSpecialHidingWalls() {
    HotelWalls::HideAll(_specialHidingWalls);
}
void AreaView::UpdateSpecialHidingWalls(int level) {
    HotelWalls::ShowLevel(_specialHidingWalls, level);
}

void AreaView::HideAdsBoxs() {
    // The holder is optional; an area without prize boxes leaves it unset.
    if (!ItemBoxViews) return;
    // Switches off the direct children one by one and leaves the holder itself as it is.
    for (int i = 0; i < ItemBoxViews->childCount(); ++i)
        ItemBoxViews->GetChild(i).gameObject().SetActive(false);
}

} // namespace Game::Level
