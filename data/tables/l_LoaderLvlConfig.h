#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// One level of a loader-type worker; the rows of a Group are its levels in table order.
class l_LoaderLvlConfig : public l_Table<l_LoaderLvlConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Group = 0;
    int PrestigeLv = 0;
    int TargetUpdateProgress = 0;
    int PriceUpdate = 0;
    std::string Speed;
    int InventoryMax = 0;
    int Level = 0;
    std::string Name;
    int PreArea = 0;
    int PreSpecial = 0;
    int PreRoom = 0;
    int PreRest = 0;
    int PreRecetion = 0;
    int PreCleaner = 0;

    static constexpr std::string_view TableName = "l_LoaderLvlConfig";
    static std::span<const TableColumn<l_LoaderLvlConfig>> Columns();
};

} // namespace Game::Config
