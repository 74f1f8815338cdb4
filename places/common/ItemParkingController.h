#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// The horse parking desk's pad: the player or the stable waiter serves here.
class ItemParkingController : public ItemController {
public:
    ItemParkingController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type, Engine::Ref<ItemView> view)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
    }
    Engine::Ref<ItemView> View;
};

} // namespace Game::Level
