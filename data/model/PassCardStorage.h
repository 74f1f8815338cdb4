#pragma once

#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The pass card: level reached, points, the premium track and the claimed rows.
struct PassCardStorage {
    int lvl = 1;
    int guangAll = 0; // every pass point ever earned
    int guangNow = 0; // points toward the next level
    int AdvNums = 0;
    bool isGetHigh = false; // the premium track is unlocked
    std::vector<int> freeCards;
    std::vector<int> highCards;

    static constexpr auto JsonFields() {
        using S = PassCardStorage;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("lvl", &S::lvl), Field("guangAll", &S::guangAll),
                               Field("guangNow", &S::guangNow), Field("AdvNums", &S::AdvNums),
                               Field("isGetHigh", &S::isGetHigh), Field("freeCards", &S::freeCards),
                               Field("highCards", &S::highCards));
    }
};

} // namespace Game::Config
