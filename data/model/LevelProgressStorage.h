#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The growth fund of one hotel: unlocked tracks, claimed rewards, adverts watched per paid track.
struct LevelProgressStorage {
    int ShengWangLvl = 0;
    std::vector<std::string> HasReceiveVersion; // "Free", "High", "Special"
    std::vector<int> HasReceiveData;
    std::vector<int> jijinAdvNums; // two entries once the services hub creates the record

    static constexpr auto JsonFields() {
        using S = LevelProgressStorage;
        using Engine::JsonRecord::Field;
        return std::make_tuple(
            Field("ShengWangLvl", &S::ShengWangLvl), Field("HasReceiveVersion", &S::HasReceiveVersion),
            Field("HasReceiveData", &S::HasReceiveData), Field("jijinAdvNums", &S::jijinAdvNums));
    }
};

} // namespace Game::Config
