#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/ComponentPoolFactory.h"
#include "places/common/ItemHorseSaddleView.h"
#include "places/venue/VenueView.h"

namespace Game::Level {

class HorseMewsView;

// The horse park's scene view (references only): besides a venue's walls, pile and queue, its
// stalls in order, the saddle pad with its saddle pieces, and the pool of saddles handed to
// guests.
class HorseParkView : public VenueView {
public:
    std::vector<Engine::Ref<HorseMewsView>> HorseViews;
    Engine::Ref<ItemHorseSaddleView> Item;
    Engine::Ref<UI::Pool::ComponentPoolFactory> HorseSaddlePool;
};

} // namespace Game::Level
