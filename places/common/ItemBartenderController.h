#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// The bar counter's pad: the player or the bartender serves here.
class ItemBartenderController : public ItemController {
public:
    ItemBartenderController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type, Engine::Ref<ItemView> view)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
    }
    Engine::Ref<ItemView> View;
};

} // namespace Game::Level
