#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A bar pad bound to a plain pad view (no place builds one; the bar counter is an ItemBartenderController).
class ItemBarController : public ItemController {
public:
    ItemBarController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type, Engine::Ref<ItemView> view)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
    }
    Engine::Ref<ItemView> View;
};

} // namespace Game::Level
