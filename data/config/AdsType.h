#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The kinds of advert prize box on the hotel floor (and of the advert-boost window's offer).
enum class AdsType {
    None = 0,
    Rich = 1,
    Money = 2,
    Ride = 3,
    Pet = 4,
    ChickenBlood = 5,
    RunBrother = 6,
};

inline constexpr EnumMember<AdsType> kAdsTypeMembers[] = {
    {"None", AdsType::None},
    {"Rich", AdsType::Rich},
    {"Money", AdsType::Money},
    {"Ride", AdsType::Ride},
    {"Pet", AdsType::Pet},
    {"ChickenBlood", AdsType::ChickenBlood},
    {"RunBrother", AdsType::RunBrother},
};

constexpr std::span<const EnumMember<AdsType>> EnumMembers(AdsType) {
    return kAdsTypeMembers;
}

} // namespace Game::Config
