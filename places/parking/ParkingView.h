#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/ComponentPoolFactory.h"
#include "places/common/ItemFillBarView.h"
#include "places/common/PlaceWithCashPileView.h"
#include "places/common/RouteView.h"

namespace Game::Level {

// The horse parking's scene view (references only): its pile and collect pad, the horses'
// queue, the service pad at the barrier, where horses appear and leave, the pool of horse
// figures and the barrier (one boom or a pair of gates).
class ParkingView : public PlaceWithCashPileView {
public:
    Engine::Ref<RouteView> Line;
    Engine::Ref<ItemFillBarView> Item;
    Engine::Ref<Engine::Transform> UnitSpawnPoint;
    Engine::Ref<Engine::Transform> UnitRemovePoint;
    Engine::Ref<UI::Pool::ComponentPoolFactory> Horses;
    std::vector<Engine::Ref<Engine::Transform>> Barrier;
};

} // namespace Game::Level
