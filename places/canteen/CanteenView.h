#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "places/common/ItemUtilityView.h"
#include "places/venue/VenueView.h"

namespace Game::Level {

class CanteenRepastView;

// The canteen hall's scene view: besides the venue's pile, walls, hiding walls and queue, its
// shelves (one per dish it serves and one holding None, the discard point) and its tables in
// table order. Its camera yaw sign turns the camera while the player is on its floor.
class CanteenView : public VenueView {
public:
    std::vector<Engine::Ref<ItemUtilityView>> Items;
    std::vector<Engine::Ref<CanteenRepastView>> CanteenRepastViews;
};

} // namespace Game::Level
