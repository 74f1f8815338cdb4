#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A reception desk's pad: the player or a receptionist serves the front guest here.
class ItemReceptionController : public ItemController {
public:
    ItemReceptionController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type, Engine::Ref<ItemView> view)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
    }
    Engine::Ref<ItemView> View;
};

} // namespace Game::Level
