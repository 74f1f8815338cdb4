#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/ComponentPoolFactory.h"
#include "places/common/ItemBonfireWoodView.h"
#include "places/venue/VenueView.h"

namespace Game::Level {

class BonfirePlaceView;

// The bonfire yard's scene view (references only): besides a venue's walls, pile and queue,
// its seats in order, the wood pad with its wood pieces, and the pool of wood handed to guests.
class BonfireView : public VenueView {
public:
    std::vector<Engine::Ref<BonfirePlaceView>> BonfirePlaceViews;
    Engine::Ref<ItemBonfireWoodView> Item;
    Engine::Ref<UI::Pool::ComponentPoolFactory> BonfireWoodPool;
};

} // namespace Game::Level
