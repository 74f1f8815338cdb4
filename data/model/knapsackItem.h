#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// One kind of knapsack item. The picture is kept by its resource path (for example
// "UITexture/knapsack/item_1"), so a saved item shows the same picture after a restart.
struct knapsackItem {
    int itemId = 0;
    std::string itemName;
    std::string itemDesc;
    std::string icon;
    int maxStackSize = 1;

    static constexpr auto JsonFields() {
        using S = knapsackItem;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("itemId", &S::itemId), Field("itemName", &S::itemName),
                               Field("itemDesc", &S::itemDesc), Field("icon", &S::icon),
                               Field("maxStackSize", &S::maxStackSize));
    }
};

} // namespace Game::Config
