#pragma once

#include "engine/core/Ref.h"
#include "places/common/ItemController.h"
#include "places/common/ItemStockView.h"

namespace Game::Level {

// A pad that holds a stock guests take from and staff refill (the horse park's saddles, the
// bonfire's wood): the visits in stock, the capacity, and the stock view.
class ItemStockPad : public ItemController {
public:
    ItemStockPad(Engine::Ref<Engine::Transform> transform, float radius, ItemType type,
                 Engine::Ref<ItemStockView> stockView, int area)
        : ItemController(transform, radius, type), _stockView(stockView) {
        Area = area;
    }
    int VisitsCount = 0;
    int VisitsCountMax = 0;

    bool IsAvailable() const { return VisitsCount > 0; }
    bool IsMax() const { return VisitsCount >= VisitsCountMax; }
    ItemStockView* StockView() const { return _stockView.Get(); }

private:
    Engine::Ref<ItemStockView> _stockView;
};

} // namespace Game::Level
