#pragma once

#include "engine/core/Ref.h"
#include "places/common/ConstructionItemView.h"
#include "places/common/EntityView.h"

namespace Game::Level {

// A room's scene view as far as the game manager reads it: its inside walls (whose meshes
// may carry a roof child named "Top"). The room code adds the rest of the view.
class RoomView : public EntityView {
public:
    Engine::Ref<ConstructionItemView> InsideWalls;
    Engine::Ref<ConstructionItemView> OutsideWalls;
};

} // namespace Game::Level
