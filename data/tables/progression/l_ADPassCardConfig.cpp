/*
 * Pairs nine column names with row members and picks the rows that serve as pass levels.
 */
#include "data/tables/progression/l_ADPassCardConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_ADPassCardConfig>> l_ADPassCardConfig::Columns() {
    // Static because the returned span only points at this array; a plain local would leave it
    // dangling.
    static const TableColumn<l_ADPassCardConfig> columns[] = {
        Column<&l_ADPassCardConfig::Id>("Id"),
        Column<&l_ADPassCardConfig::Level>("Level"),
        Column<&l_ADPassCardConfig::Period>("Period"),
        Column<&l_ADPassCardConfig::AwardCode1>("AwardCode1"),
        Column<&l_ADPassCardConfig::AwardCount1>("AwardCount1"),
        Column<&l_ADPassCardConfig::AwardCode2>("AwardCode2"),
        Column<&l_ADPassCardConfig::AwardCount2>("AwardCount2"),
        Column<&l_ADPassCardConfig::LevelPrice>("LevelPrice"),
        Column<&l_ADPassCardConfig::Method>("Method"),
    };
    return columns;
}

// Rows of another Period are left out, so the result can be empty.
std::vector<const l_ADPassCardConfig*> l_ADPassCardConfig::Levels() {
    return All([](const l_ADPassCardConfig& row) { return row.Period == 1; });
}

} // namespace Game::Config
