#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemCanteenRepastView.h"

namespace Game::Level {

// A canteen table's pad: the dishes of each kind still to deliver.
// The game manager tells this kind of pad apart by its exact class.
class ItemRepastController : public ItemController {
public:
    ItemRepastController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                         Engine::Ref<ItemCanteenRepastView> view, int area)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
        Area = area;
    }
    Engine::Ref<ItemCanteenRepastView> View;
    int Canteen1Count = 0;
    int Canteen2Count = 0;

    bool IsAvailable() const { return Canteen1Count == 0 && Canteen2Count == 0; }
    bool IsCanteen1Clear() const { return Canteen1Count > 0; }
    bool IsCanteen2Clear() const { return Canteen2Count > 0; }
};

} // namespace Game::Level
