#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The sign-in calendar: days signed in, the day stamp of the last sign-in, claimed boxes.
struct SignInStorage {
    int signInDayNum = 0;
    std::string signInDay;
    std::vector<int> SignInLengData; // Day values of the boxes already claimed

    static constexpr auto JsonFields() {
        using S = SignInStorage;
        using Engine::JsonRecord::Field;
        return std::make_tuple(Field("signInDayNum", &S::signInDayNum), Field("signInDay", &S::signInDay),
                               Field("SignInLengData", &S::SignInLengData));
    }
};

} // namespace Game::Config
