#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemStockPad.h"

namespace Game::Level {

// A stock pad over its venue's kind of stock view. Each venue has its own subclass: the game
// manager tells them apart by class.
template <class TView> class ItemStockController : public ItemStockPad {
public:
    ItemStockController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                        Engine::Ref<TView> view, int area)
        : ItemStockPad(transform, radius, type, Engine::Ref<ItemStockView>(view.Get()), area), View(view) {
        BindView(View);
    }
    Engine::Ref<TView> View;
};

} // namespace Game::Level
