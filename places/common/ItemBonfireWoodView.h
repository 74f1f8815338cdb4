#pragma once

#include <vector>

#include "places/common/ItemStockView.h"

namespace Game::Level {

// The bonfire's wood stock and its wood pieces.
class ItemBonfireWoodView : public ItemStockView {
public:
    const std::vector<Engine::Ref<Engine::GameObject>>& WoodObj() const { return StockObjects(); }
};

} // namespace Game::Level
