#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/ItemHorseMewsView.h"
#include "places/common/PlaceView.h"

namespace Game::Level {

// A horse stall's scene view: its pad (the horse, its saddle, the ride's way points) and where
// the guest mounts.
class HorseMewsView : public PlaceView {
public:
    Engine::Ref<ItemHorseMewsView> Item;
    Engine::Ref<Engine::Transform> CustomerPosition;
};

} // namespace Game::Level
