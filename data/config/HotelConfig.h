#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// One hotel of the UI configuration asset, at index hotel number - 1. The picture is kept by
// its resource path.
struct HotelConfig {
    int SceneIndex = 0; // the hotel number, equal to its scene's build index
    std::string Icon;   // the splash window's picture of the hotel
    std::string Label;  // the hotel's name

    static constexpr auto JsonFields() {
        using S = HotelConfig;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("SceneIndex", &S::SceneIndex), Field("Icon", &S::Icon),
                               Field("Label", &S::Label));
    }
};

} // namespace Game::Config
