#pragma once

#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// A guide step; finished steps are kept in the saved model. value is only meaningful in the
// "Event_GuidItemGroup" payload (true when the step opens).
struct GuideMode {
    std::string name;
    int id = 0;
    int hotel = 0;
    bool value = false;

    static constexpr auto JsonFields() {
        using S = GuideMode;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("name", &S::name), Field("id", &S::id), Field("hotel", &S::hotel),
                               Field("value", &S::value));
    }
};

} // namespace Game::Config
