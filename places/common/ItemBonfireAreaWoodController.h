#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// The bonfire's wood pad: the wood in stock.
// The game manager tells this kind of pad apart by its exact class.
class ItemBonfireAreaWoodController : public ItemController {
public:
    ItemBonfireAreaWoodController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                                  Engine::Ref<ItemView> view, int area)
        : ItemController(transform, radius, type), View(view) {
        Area = area;
    }
    Engine::Ref<ItemView> View;
    int VisitsCount = 0;
    int VisitsCountMax = 0;

    bool IsAvailable() const { return VisitsCount > 0; }
    bool IsMax() const { return VisitsCount >= VisitsCountMax; }
};

} // namespace Game::Level
