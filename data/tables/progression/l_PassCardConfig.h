#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"

namespace Game::Config {

// A level of the pass card; only rows of Period 1 are used, in table order.
class l_PassCardConfig : public l_Table<l_PassCardConfig> {
public:
    int Id = 0;
    int Level = 0;
    int Period = 0;
    AwardType AwardCode1 = AwardType::None;
    int AwardCount1 = 0;
    AwardType AwardCode2 = AwardType::None;
    int AwardCount2 = 0;
    int LevelPrice = 0;

    static constexpr std::string_view TableName = "l_PassCardConfig";
    static std::span<const TableColumn<l_PassCardConfig>> Columns();

    // The pass-card levels: rows of Period 1 in table order; the i-th is level i + 1.
    static std::vector<const l_PassCardConfig*> Levels();
};

} // namespace Game::Config
