#pragma once

#include <tuple>

#include "data/model/knapsackItem.h"
#include "engine/json/JsonRecord.h"

namespace Game::Config {

// A filled knapsack slot: an item and how many of it.
struct InventorySlot {
    knapsackItem item;
    int count = 0;

    static constexpr auto JsonFields() {
        using S = InventorySlot;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("item", &S::item), Field("count", &S::count));
    }
};

} // namespace Game::Config
