/*
 * Fixes the integer value of each reward or payment kind and pairs it with its spelling for lookup
 * by name; l_ADLevelProConfig uses the one type for both AwardCode and Method.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// What a reward gives or a price is paid in.
enum class AwardType {
    None = 0,
    Cash = 1,
    Pearl = 2,
    FamePlate = 3,
    Yuan = 4,
    Adv = 5,
    Skin = 6,
    Carrier = 7,
    NoAdv = 8,
    Hotel = 9,
};

inline constexpr EnumMember<AwardType> kAwardTypeMembers[] = {
    {"None", AwardType::None},           {"Cash", AwardType::Cash},       {"Pearl", AwardType::Pearl},
    {"FamePlate", AwardType::FamePlate}, {"Yuan", AwardType::Yuan},       {"Adv", AwardType::Adv},
    {"Skin", AwardType::Skin},           {"Carrier", AwardType::Carrier}, {"NoAdv", AwardType::NoAdv},
    {"Hotel", AwardType::Hotel},
};

// The argument's value is ignored: its type alone selects this overload.
constexpr std::span<const EnumMember<AwardType>> EnumMembers(AwardType) {
    return kAwardTypeMembers;
}

} // namespace Game::Config
