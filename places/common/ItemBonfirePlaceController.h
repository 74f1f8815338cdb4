#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemBonfirePlaceView.h"

namespace Game::Level {

// A bonfire seat's pad: the guests seated.
// The game manager tells this kind of pad apart by its exact class.
class ItemBonfirePlaceController : public ItemController {
public:
    ItemBonfirePlaceController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                               Engine::Ref<ItemBonfirePlaceView> view, int area, int /*number: not kept*/)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
        Area = area;
    }
    Engine::Ref<ItemBonfirePlaceView> View;
    int UnitCount = 0;
    int UnitCountMax = 0;

    bool IsAvailable() const { return UnitCount < UnitCountMax; }
};

} // namespace Game::Level
