#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemHorseMewsView.h"

namespace Game::Level {

// A horse stall's pad.
// The game manager tells this kind of pad apart by its exact class.
class ItemHorseMewsController : public ItemController {
public:
    ItemHorseMewsController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                            Engine::Ref<ItemHorseMewsView> view, int area, int number)
        : ItemController(transform, radius, type), View(view), Number(number) {
        BindView(View);
        Area = area;
    }
    Engine::Ref<ItemHorseMewsView> View;
    int Number = 0;
};

} // namespace Game::Level
