#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "places/common/ItemReusableView.h"
#include "places/common/PlaceWithCashPileView.h"

namespace Game::Level {

// A place with pads that are used and cleaned again (beds, seats).
class PlaceWithItemsReusableView : public PlaceWithCashPileView {
public:
    std::vector<Engine::Ref<ItemReusableView>> Items;
};

} // namespace Game::Level
