#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"

namespace Game::Level {

// A pad that holds a stock guests take from and staff refill (the horse park's saddles, the
// bonfire's wood), over its venue's kind of stock view. Each venue has its own subclass: the
// game manager tells them apart by class.
template <class StockView> class ItemStockController : public ItemController {
public:
    ItemStockController(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                        Engine::Ref<StockView> view, int area)
        : ItemController(transform, radius, type), View(view) {
        BindView(View);
        Area = area;
    }
    int VisitsCount = 0;
    int VisitsCountMax = 0;
    Engine::Ref<StockView> View;

    bool IsAvailable() const { return VisitsCount > 0; }
    bool IsMax() const { return VisitsCount >= VisitsCountMax; }
};

} // namespace Game::Level
