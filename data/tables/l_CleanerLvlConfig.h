#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// One level of a cleaner-type worker; the rows of a Group are its levels in table order.
class l_CleanerLvlConfig : public l_Table<l_CleanerLvlConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Group = 0;
    int PrestigeLv = 0;
    int TargetUpdateProgress = 0;
    int PriceUpdate = 0;
    std::string Speed;
    std::string CleaningTime;
    int PreArea = 0;
    int PreLoader = 0;
    int PreRoom = 0;
    int PreReception = 0;
    int PreRest = 0;
    int PreCleaner = 0;

    static constexpr std::string_view TableName = "l_CleanerLvlConfig";
    static std::span<const TableColumn<l_CleanerLvlConfig>> Columns();
};

} // namespace Game::Config
