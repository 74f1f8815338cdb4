#pragma once

#include "places/common/ItemStockController.h"

namespace Game::Level {

// The horse park's saddle pad: the saddles in stock.
class ItemHorseParkSaddleController : public ItemStockController {
public:
    using ItemStockController::ItemStockController;
};

} // namespace Game::Level
