/*
 * Pairs each entity kind with its name, so that generic enum code can turn one into the other
 * through EnumMembers.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The kinds of place, worker and figure; the name is part of every entity id.
enum class EntityType {
    // The numbers are written out and run from 0 to 27 without a gap; inserting a kind in the
    // middle would renumber those after it wherever a number is kept.
    None = 0,
    Reception = 1,
    Room = 2,
    WC = 3,
    Cleaner = 4,
    Utility = 5,
    Area = 6,
    Elevator = 7,
    Loader = 8,
    Soda = 9,
    Canteen = 10,
    HorsePark = 11,
    Bar = 12,
    Stable = 13,
    Bartender = 14,
    StableWaiter = 15,
    HorseMews = 16,
    CanteenWaiter = 17,
    VIP = 18,
    Traern = 19,
    Tea = 20,
    CanteenRepast = 21,
    HorseParkWaiter = 22,
    FurnaceRoom = 23,
    Bonfire = 24,
    BonfirePlace = 25,
    BonfireWaiter = 26,
    RunBrother = 27,
};

// Has to be extended together with the enum: nothing ties the two at compile time, and a kind
// without a row here has no name to be found by.
inline constexpr EnumMember<EntityType> kEntityTypeMembers[] = {
    {"None", EntityType::None},
    {"Reception", EntityType::Reception},
    {"Room", EntityType::Room},
    {"WC", EntityType::WC},
    {"Cleaner", EntityType::Cleaner},
    {"Utility", EntityType::Utility},
    {"Area", EntityType::Area},
    {"Elevator", EntityType::Elevator},
    {"Loader", EntityType::Loader},
    {"Soda", EntityType::Soda},
    {"Canteen", EntityType::Canteen},
    {"HorsePark", EntityType::HorsePark},
    {"Bar", EntityType::Bar},
    {"Stable", EntityType::Stable},
    {"Bartender", EntityType::Bartender},
    {"StableWaiter", EntityType::StableWaiter},
    {"HorseMews", EntityType::HorseMews},
    {"CanteenWaiter", EntityType::CanteenWaiter},
    {"VIP", EntityType::VIP},
    {"Traern", EntityType::Traern},
    {"Tea", EntityType::Tea},
    {"CanteenRepast", EntityType::CanteenRepast},
    {"HorseParkWaiter", EntityType::HorseParkWaiter},
    {"FurnaceRoom", EntityType::FurnaceRoom},
    {"Bonfire", EntityType::Bonfire},
    {"BonfirePlace", EntityType::BonfirePlace},
    {"BonfireWaiter", EntityType::BonfireWaiter},
    {"RunBrother", EntityType::RunBrother},
};

// The parameter is unnamed because only its type matters: it selects this overload among those for
// other enums.
constexpr std::span<const EnumMember<EntityType>> EnumMembers(EntityType) {
    return kEntityTypeMembers;
}

} // namespace Game::Config
