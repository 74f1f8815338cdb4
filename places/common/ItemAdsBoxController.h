#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemAdsBoxView.h"
#include "places/common/ItemController.h"

namespace Game::Level {

// The pad of an advert prize box of an area.
class ItemAdsBoxController : public ItemController {
public:
    ItemAdsBoxController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                         Engine::Ref<ItemAdsBoxView> view, int area)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
        Area = area;
    }
    Engine::Ref<ItemAdsBoxView> View;
};

} // namespace Game::Level
