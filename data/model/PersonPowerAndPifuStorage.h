#pragma once

#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The character's power bonuses (applied as base + base * bonus) and the skins owned.
struct PersonPowerAndPifuStorage {
    float addition_Income = 0;
    int addition_Transfer = 0; // extra goods carried, whole numbers
    float addition_Speed = 0;
    float addition_CollectRadius = 0;
    float addition_Tip = 0;
    float addition_CleraSpeed = 0;
    float addition_CleraRadius = 0;
    std::vector<int> PersonPifuList{1}; // skin 1 is owned from the start

    static constexpr auto JsonFields() {
        using S = PersonPowerAndPifuStorage;
        using Engine::JsonRecord::Field;
        return std::make_tuple(
            Field("addition_Income", &S::addition_Income), Field("addition_Transfer", &S::addition_Transfer),
            Field("addition_Speed", &S::addition_Speed),
            Field("addition_CollectRadius", &S::addition_CollectRadius),
            Field("addition_Tip", &S::addition_Tip), Field("addition_CleraSpeed", &S::addition_CleraSpeed),
            Field("addition_CleraRadius", &S::addition_CleraRadius),
            Field("PersonPifuList", &S::PersonPifuList));
    }
};

} // namespace Game::Config
