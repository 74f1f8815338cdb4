#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemToiletCabineView.h"

namespace Game::Level {

// A toilet cabin's pad: its id is the toilet's entity id + "_" + the cabin's index.
// The game manager tells this kind of pad apart by its exact class.
class ItemToiletController : public ItemController {
public:
    ItemToiletController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                         Engine::Ref<ItemToiletCabineView> view, std::string id, int area)
        : ItemController(transform, radius, type), ID(std::move(id)), View(view) {
        BindView(View);
        Area = area;
    }

    std::string ID;
    float StayDuration = 0.0f;
    int VisitsCount = 0;
    int VisitsCountMax = 0;
    Engine::Ref<ItemToiletCabineView> View;

    bool IsAvailable() const { return VisitsCount < VisitsCountMax; }
};

} // namespace Game::Level
