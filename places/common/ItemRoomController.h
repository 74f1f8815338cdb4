#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemReusableView.h"

namespace Game::Level {

// A bed's pad in a room: dirtied by every guest, cleaned by the player or a cleaner.
class ItemRoomController : public ItemController {
public:
    ItemRoomController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                       Engine::Ref<ItemReusableView> view, int area)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
        Area = area;
    }
    Engine::Ref<ItemReusableView> View;
};

} // namespace Game::Level
