#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A toilet cabin's pad: its id is the toilet's entity id + "_" + the cabin's index.
// The game manager tells this kind of pad apart by its exact class.
class ItemToiletController : public ItemController {
public:
    ItemToiletController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                         Engine::Ref<ItemView> view, std::string id, int area)
        : ItemController(transform, radius, type), View(view), ID(std::move(id)) {
        Area = area;
    }
    Engine::Ref<ItemView> View;
    std::string ID;
    float StayDuration = 0.0f;
    int VisitsCount = 0;
    int VisitsCountMax = 0;

    bool IsAvailable() const { return VisitsCount < VisitsCountMax; }
};

} // namespace Game::Level
