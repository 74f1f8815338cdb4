/*
 * Numbers the kinds of goods and pairs each number with its spelled name, which generic code
 * reaches through EnumMembers.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The goods a character carries and a place asks for.
enum class InventoryType {
    // Keep the numbers stable: GameModel ends an area's goods key with the value, so Wood is
    // stored under a key ending in _13.
    None = 0,
    Booze = 1,
    Bucket = 2,
    Fan = 3,
    MilkTea = 4,
    Canteen1 = 5,
    Canteen2 = 6,
    Saddle = 7,
    HotWater = 8,
    MaTouQin = 9,
    Quilt = 10,
    Chess = 11,
    Elixir = 12,
    Wood = 13,
    JZHHD = 14,
    MiJi = 15,
    SSZHW = 16,
    YCW = 17,
    HYDXG = 18,
    CowMeat = 19,
    SheepSoup = 20,
};

// The table is written by hand beside the enum, so a new enumerator needs its own row here.
inline constexpr EnumMember<InventoryType> kInventoryTypeMembers[] = {
    {"None", InventoryType::None},           {"Booze", InventoryType::Booze},
    {"Bucket", InventoryType::Bucket},       {"Fan", InventoryType::Fan},
    {"MilkTea", InventoryType::MilkTea},     {"Canteen1", InventoryType::Canteen1},
    {"Canteen2", InventoryType::Canteen2},   {"Saddle", InventoryType::Saddle},
    {"HotWater", InventoryType::HotWater},   {"MaTouQin", InventoryType::MaTouQin},
    {"Quilt", InventoryType::Quilt},         {"Chess", InventoryType::Chess},
    {"Elixir", InventoryType::Elixir},       {"Wood", InventoryType::Wood},
    {"JZHHD", InventoryType::JZHHD},         {"MiJi", InventoryType::MiJi},
    {"SSZHW", InventoryType::SSZHW},         {"YCW", InventoryType::YCW},
    {"HYDXG", InventoryType::HYDXG},         {"CowMeat", InventoryType::CowMeat},
    {"SheepSoup", InventoryType::SheepSoup},
};

// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const EnumMember<InventoryType>> EnumMembers(InventoryType) {
    return kInventoryTypeMembers;
}

} // namespace Game::Config
