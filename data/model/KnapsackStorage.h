#pragma once

#include <tuple>
#include <vector>

#include "data/model/InventorySlot.h"
#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The knapsack. capacityMax 0 marks a knapsack never set up (the daily refresh fills it).
struct KnapsackStorage {
    int capacityCur = 0;
    int capacityMax = 0;
    std::vector<InventorySlot> Slots;

    static constexpr auto JsonFields() {
        using S = KnapsackStorage;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("capacityCur", &S::capacityCur), Field("capacityMax", &S::capacityMax),
                               Field("Slots", &S::Slots));
    }
};

} // namespace Game::Config
