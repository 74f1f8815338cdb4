#pragma once

#include "places/common/ItemBonfireWoodView.h"
#include "places/common/ItemStockController.h"

namespace Game::Level {

// The bonfire's wood pad: the wood in stock.
class ItemBonfireAreaWoodController : public ItemStockController<ItemBonfireWoodView> {
public:
    using ItemStockController::ItemStockController;
};

} // namespace Game::Level
