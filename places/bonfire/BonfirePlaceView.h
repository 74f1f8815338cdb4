#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ItemBonfirePlaceView.h"
#include "places/common/PlaceView.h"

namespace Game::Level {

// A bonfire seat's scene view: its pad and one point per seated guest (where it sits and which
// way it faces).
class BonfirePlaceView : public PlaceView {
public:
    Engine::Ref<ItemBonfirePlaceView> Item;
    std::vector<Engine::Ref<Engine::Transform>> CustomerPositions;
};

} // namespace Game::Level
