/*
 * Numbers the ways a skin can be obtained and exposes the matching names through EnumMembers.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// How a skin is obtained.
enum class PersonPifuType {
    // Zero is a real choice here, as there is no None member: a value-initialised PersonPifuType
    // reads as Free, not as unset.
    Free = 0,
    Buy = 1,
    SignIn = 2,
    PersonPowerLv = 3,
    PassCardLv = 4,
    Task = 5,
    Hotel1LevelProgress = 6,
    Hotel2LevelProgress = 7,
    Hotel23LevelProgress = 8,
    UnlockHotel1 = 9,
    UnlockHotel2 = 10,
    UnlockHotel3 = 11,
    Level = 12,
};

// Rows follow the enum's order, so the index equals the value, as with index 8 and
// Hotel23LevelProgress.
inline constexpr EnumMember<PersonPifuType> kPersonPifuTypeMembers[] = {
    {"Free", PersonPifuType::Free},
    {"Buy", PersonPifuType::Buy},
    {"SignIn", PersonPifuType::SignIn},
    {"PersonPowerLv", PersonPifuType::PersonPowerLv},
    {"PassCardLv", PersonPifuType::PassCardLv},
    {"Task", PersonPifuType::Task},
    {"Hotel1LevelProgress", PersonPifuType::Hotel1LevelProgress},
    {"Hotel2LevelProgress", PersonPifuType::Hotel2LevelProgress},
    {"Hotel23LevelProgress", PersonPifuType::Hotel23LevelProgress},
    {"UnlockHotel1", PersonPifuType::UnlockHotel1},
    {"UnlockHotel2", PersonPifuType::UnlockHotel2},
    {"UnlockHotel3", PersonPifuType::UnlockHotel3},
    {"Level", PersonPifuType::Level},
};

// The span points at an array with static storage, so it may outlive the call.
constexpr std::span<const EnumMember<PersonPifuType>> EnumMembers(PersonPifuType) {
    return kPersonPifuTypeMembers;
}

} // namespace Game::Config
