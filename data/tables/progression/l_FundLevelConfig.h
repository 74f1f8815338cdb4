#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"
#include "data/tables/progression/LevelType.h"

namespace Game::Config {

// A growth-fund track of a hotel; the hotel's first three rows are its three tracks.
class l_FundLevelConfig : public l_Table<l_FundLevelConfig> {
public:
    int Id = 0;
    std::string Name;
    std::string Desc;
    int CommodityValue = 0;
    int AwardGroup = 0;
    int ItemAwardGroup = 0;
    LevelType Type = LevelType::None;
    int Hotel = 0;

    static constexpr std::string_view TableName = "l_FundLevelConfig";
    static std::span<const TableColumn<l_FundLevelConfig>> Columns();

    // The hotel's tracks: its first three rows in table order (fewer when the table has fewer).
    static std::vector<const l_FundLevelConfig*> Tracks(int hotel);
};

} // namespace Game::Config
