#pragma once

#include <vector>

#include "places/common/ItemStockView.h"

namespace Game::Level {

// The horse park's saddle stock and its saddle pieces.
class ItemHorseSaddleView : public ItemStockView {
public:
    const std::vector<Engine::Ref<Engine::GameObject>>& SaddleObj() const { return StockObjects(); }
};

} // namespace Game::Level
