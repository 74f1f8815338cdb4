/*
 * Pairs each hiding wall of a venue view with the area that opens it, and hides the wall's meshes
 * once that area is bought. Build settles the walls' present state and Listen follows later
 * purchases. Dispose has to run before this object or the manager goes away, because the
 * subscription is made with this.
 */
#include "places/venue/VenueWallMap.h"

#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/venue/VenueState.h"
#include "places/venue/VenueView.h"

namespace Game::Level::Venue {

void VenueWallMap::Build(GameManager& manager, VenueView& view, int hotelLevel) {
    _wallAreaMap.clear();
    for (const Engine::Ref<HotelWallView>& wall : view.HidingWallsViews()) {
        if (!wall) continue;
        // A wall naming no area (the game manager logs it) stays by level for the level's life.
        AreaController* area = manager.FindArea(wall->HideOnArea);
        _wallAreaMap.emplace_back(area, wall);
        if (VenueState::IsAreaBought(area))
            Hide(wall);
        else if (wall->Walls)
            wall->Walls->MeshesVisibilityLvl(hotelLevel);
    }
}

void VenueWallMap::Listen(GameManager& manager) {
    _listening = &manager;
    manager.AREA_PURCHASED += {this, &VenueWallMap::OnAreaPurchased};
}

void VenueWallMap::Dispose() {
    if (_listening) _listening->AREA_PURCHASED -= {this, &VenueWallMap::OnAreaPurchased};
    _listening = nullptr;
}

void VenueWallMap::OnAreaPurchased(AreaController* area) {
    if (!area) return;
    // There is no break after a match: several walls may name the same area.
    for (const auto& [wallArea, wall] : _wallAreaMap)
        if (wallArea == area) Hide(wall);
}

void VenueWallMap::Hide(const Engine::Ref<HotelWallView>& wall) {
    if (wall && wall->Walls) wall->Walls->HideAllMeshes();
}

} // namespace Game::Level::Venue
