#pragma once

#include <vector>

#include "places/common/ItemStockView.h"

namespace Game::Level {

// The horse park's saddle stock and its saddle pieces.
class ItemHorseSaddleView : public ItemStockView {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _saddleObj;

    const std::vector<Engine::Ref<Engine::GameObject>>& SaddleObj() const { return _saddleObj; }
};

} // namespace Game::Level
