#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A pad that holds a stock guests take from and staff refill (the horse park's saddles, the
// bonfire's wood). Each venue has its own subclass: the game manager tells them apart by class.
class ItemStockController : public ItemController {
public:
    ItemStockController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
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
