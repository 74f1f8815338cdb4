#pragma once

#include <span>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// One level of the reception; ReceptionistCount applies at the level reached.
class l_ReceptionLvlConfig : public l_Table<l_ReceptionLvlConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Group = 0;
    int PrestigeLv = 0;
    int TargetUpdateProgress = 0;
    int PriceUpdate = 0;
    int ReceptionistCount = 0;
    int PreArea = 0;
    int PreLoader = 0;
    int PreRoom = 0;
    int PreCleaner = 0;
    int PreRest = 0;

    static constexpr std::string_view TableName = "l_ReceptionLvlConfig";
    static std::span<const TableColumn<l_ReceptionLvlConfig>> Columns();
};

} // namespace Game::Config
