#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/EntityWithHudView.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A place that is bought: its buy pad's view and the object holding its built meshes.
class PlaceView : public EntityWithHudView {
public:
    Engine::Ref<ItemView> ItemBuyUpdateView;
    Engine::Ref<Engine::GameObject> MeshesHolder;
};

} // namespace Game::Level
