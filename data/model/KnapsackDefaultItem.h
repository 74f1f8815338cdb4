#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "data/model/InventorySlot.h"
#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The built-in resource "KnapsackDefaultItem": the slots an account's knapsack starts with
// when the daily refresh first sets it up.
struct KnapsackDefaultItem {
    std::vector<InventorySlot> Slots;

    static constexpr std::string_view ResourcePath = "KnapsackDefaultItem";

    // The resource's slots; a missing or unreadable resource is logged and gives none.
    static KnapsackDefaultItem Load();

    static constexpr auto JsonFields() {
        return std::make_tuple(Engine::JsonRecord::Field("Slots", &KnapsackDefaultItem::Slots));
    }
};

} // namespace Game::Config
