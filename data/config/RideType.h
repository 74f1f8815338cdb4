#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The rides the player can use; ride t is the game view's ride template t - 1.
enum class RideType {
    None = 0,
    JiaoTaChe = 1,
    SuanPan = 2,
    WoodHorse = 3,
    Wolf = 4,
    Ox = 5,
    Gazelle = 6,
    Jian = 7,
};

inline constexpr EnumMember<RideType> kRideTypeMembers[] = {
    {"None", RideType::None},           {"JiaoTaChe", RideType::JiaoTaChe}, {"SuanPan", RideType::SuanPan},
    {"WoodHorse", RideType::WoodHorse}, {"Wolf", RideType::Wolf},           {"Ox", RideType::Ox},
    {"Gazelle", RideType::Gazelle},     {"Jian", RideType::Jian},
};

constexpr std::span<const EnumMember<RideType>> EnumMembers(RideType) {
    return kRideTypeMembers;
}

} // namespace Game::Config
