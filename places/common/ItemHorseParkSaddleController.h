#pragma once

#include "places/common/ItemHorseSaddleView.h"
#include "places/common/ItemStockController.h"

namespace Game::Level {

// The horse park's saddle pad: the saddles in stock.
class ItemHorseParkSaddleController : public ItemStockController<ItemHorseSaddleView> {
public:
    using ItemStockController::ItemStockController;
};

} // namespace Game::Level
