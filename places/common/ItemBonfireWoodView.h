#pragma once

#include <vector>

#include "places/common/ItemStockView.h"

namespace Game::Level {

// The bonfire's wood stock and its wood pieces.
class ItemBonfireWoodView : public ItemStockView {
public:
    std::vector<Engine::Ref<Engine::GameObject>> _woodObj;

    const std::vector<Engine::Ref<Engine::GameObject>>& WoodObj() const { return _woodObj; }
};

} // namespace Game::Level
