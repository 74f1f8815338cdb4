/*
 * Pairs the pass-card columns with row members and picks the rows that make up the levels.
 */
#include "data/tables/progression/l_PassCardConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_PassCardConfig>> l_PassCardConfig::Columns() {
    static const TableColumn<l_PassCardConfig> columns[] = {
        Column<&l_PassCardConfig::Id>("Id"),
        Column<&l_PassCardConfig::Level>("Level"),
        Column<&l_PassCardConfig::Period>("Period"),
        Column<&l_PassCardConfig::AwardCode1>("AwardCode1"),
        Column<&l_PassCardConfig::AwardCount1>("AwardCount1"),
        Column<&l_PassCardConfig::AwardCode2>("AwardCode2"),
        Column<&l_PassCardConfig::AwardCount2>("AwardCount2"),
        Column<&l_PassCardConfig::LevelPrice>("LevelPrice"),
    };
    return columns;
}

// A row's place in the result comes from table order, not from its Level value, so reordering
// Period 1 rows changes which level they stand for.
std::vector<const l_PassCardConfig*> l_PassCardConfig::Levels() {
    return All([](const l_PassCardConfig& row) { return row.Period == 1; });
}

} // namespace Game::Config
