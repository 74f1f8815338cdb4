/*
 * Numbers the actions a daily task can count and pairs each with its name, so that code holding
 * only the enum type can reach the whole list through EnumMembers.
 */
#pragma once

#include <span>

#include "framework/core/EnumMember.h"

namespace Game::Config {

// The kind of action a daily task counts.
enum class TaskType {
    // Related kinds are scattered over the range, so a family cannot be tested with a value range:
    // UpCleaner is 5 and HireCleaner 7, with ServeVIP between them at 6.
    None = 0,
    BuildHotel = 1,
    CleanRoom = 2,
    SupplyWine = 3,
    UseVehicle = 4,
    UpCleaner = 5,
    ServeVIP = 6,
    HireCleaner = 7,
    GuestRequest = 8,
    UpWaiter = 9,
    // The spelling "SupplCinema" is the same in the name list below; changing only one of the two
    // would make the name and the enumerator disagree.
    SupplCinema = 10,
    UpLoader = 11,
    BuildRoom = 12,
    SupplySaddle = 13,
    SupplyTea = 14,
    UpHorseWaiter = 15,
    SupplyCanteen = 16,
    HireHorseWaiter = 17,
    HireLoader = 18,
    HireCanteenWaiter = 19,
    SupplyWood = 20,
    UpBonfireWaiter = 21,
    HireBonfireWaiter = 22,
    SupplyYao = 23,
    UseRunBrother = 24,
    UseChickenBlood = 25,
    UsePet = 26,
};

// The 27 rows run in value order from 0 to 26, so row 10 is SupplCinema. Appending a kind at the
// end of both lists keeps that and leaves existing numbers alone.
inline constexpr EnumMember<TaskType> kTaskTypeMembers[] = {
    {"None", TaskType::None},
    {"BuildHotel", TaskType::BuildHotel},
    {"CleanRoom", TaskType::CleanRoom},
    {"SupplyWine", TaskType::SupplyWine},
    {"UseVehicle", TaskType::UseVehicle},
    {"UpCleaner", TaskType::UpCleaner},
    {"ServeVIP", TaskType::ServeVIP},
    {"HireCleaner", TaskType::HireCleaner},
    {"GuestRequest", TaskType::GuestRequest},
    {"UpWaiter", TaskType::UpWaiter},
    {"SupplCinema", TaskType::SupplCinema},
    {"UpLoader", TaskType::UpLoader},
    {"BuildRoom", TaskType::BuildRoom},
    {"SupplySaddle", TaskType::SupplySaddle},
    {"SupplyTea", TaskType::SupplyTea},
    {"UpHorseWaiter", TaskType::UpHorseWaiter},
    {"SupplyCanteen", TaskType::SupplyCanteen},
    {"HireHorseWaiter", TaskType::HireHorseWaiter},
    {"HireLoader", TaskType::HireLoader},
    {"HireCanteenWaiter", TaskType::HireCanteenWaiter},
    {"SupplyWood", TaskType::SupplyWood},
    {"UpBonfireWaiter", TaskType::UpBonfireWaiter},
    {"HireBonfireWaiter", TaskType::HireBonfireWaiter},
    {"SupplyYao", TaskType::SupplyYao},
    {"UseRunBrother", TaskType::UseRunBrother},
    {"UseChickenBlood", TaskType::UseChickenBlood},
    {"UsePet", TaskType::UsePet},
};

constexpr std::span<const EnumMember<TaskType>> EnumMembers(TaskType) {
    return kTaskTypeMembers;
}

} // namespace Game::Config
