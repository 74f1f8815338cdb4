#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "places/common/ItemToiletCabineView.h"
#include "places/common/PlaceWithCashPileView.h"
#include "places/common/RouteView.h"

namespace Game::Level {

// A toilet's scene view: its cabins and the queue route before them.
class ToiletView : public PlaceWithCashPileView {
public:
    Engine::Ref<RouteView> Line;
    std::vector<Engine::Ref<ItemToiletCabineView>> Items;
};

} // namespace Game::Level
