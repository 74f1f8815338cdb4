#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "data/config/HotelConfig.h"
#include "data/model/GuideMode.h"
#include "engine/core/Object.h"
#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The UI configuration asset, shipped among the built-in resources as
// "GameUIConfig/GameUIConfigHotel". The game reads its hotels and the newbie guide's steps
// (the step at position p has id p). The asset lives for the whole run and is never written.
class GameUIConfig : public Engine::Object {
public:
    std::vector<GuideMode> GuideModeList;
    std::vector<HotelConfig> Hotels;

    static constexpr std::string_view ResourcePath = "GameUIConfig/GameUIConfigHotel";

    // The one asset: loaded on the first call that finds it, the same object on every call.
    // A missing or unreadable asset is logged and leaves the lists empty; a later call tries again.
    static GameUIConfig& Load();

    // Replaces the lists from the asset's JSON; throws Engine::JsonRecord::ReadError on a bad member.
    void ReadFrom(const Engine::JsonRecord::Value& json);

    static constexpr auto JsonFields() {
        using S = GameUIConfig;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("GuideModeList", &S::GuideModeList), Field("Hotels", &S::Hotels));
    }
};

} // namespace Game::Config
