#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/HotelWallView.h"
#include "places/common/PlaceWithCashPileView.h"
#include "places/common/RouteView.h"

namespace Game::Level {

// The scene view of a venue with walls (the horse park, the bonfire yard, the canteen): a
// place with a pile and walls, the guests' queue, and the hiding walls toward neighbouring
// areas, collected from their holder when the view wakes.
class VenueView : public PlaceWithCashPileView {
public:
    Engine::Ref<Engine::GameObject> _hidingWallsHolder;
    Engine::Ref<RouteView> Line;

    void Awake() override;

    void HideHidingWalls();
    void UpdateHidingWalls(int level);
    const std::vector<Engine::Ref<HotelWallView>>& HidingWallsViews() const { return _hidingWalls; }

private:
    std::vector<Engine::Ref<HotelWallView>> _hidingWalls;
};

} // namespace Game::Level
