/*
 * Numbers the fund tracks and lists their names, which EnumMembers hands out as a view.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// A growth-fund track.
enum class LevelType {
    None = 0,
    Free = 1,
    High = 2,
    Special = 3,
};

// Nothing ties this list to the enum, so a new track needs a line in both.
inline constexpr EnumMember<LevelType> kLevelTypeMembers[] = {
    {"None", LevelType::None},
    {"Free", LevelType::Free},
    {"High", LevelType::High},
    {"Special", LevelType::Special},
};

constexpr std::span<const EnumMember<LevelType>> EnumMembers(LevelType) {
    return kLevelTypeMembers;
}

} // namespace Game::Config
