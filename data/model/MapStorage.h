#pragma once

#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The income boosts bought on the map.
struct MapStorage {
    std::vector<int> AdditionList; // ids of the bought income-boost rows

    static constexpr auto JsonFields() {
        return std::make_tuple(Engine::JsonRecord::Field("AdditionList", &MapStorage::AdditionList));
    }
};

} // namespace Game::Config
