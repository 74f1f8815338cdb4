/*
 * Pairs the reward table's columns with row members and gathers a reward bundle by its group
 * number.
 */
#include "data/tables/progression/l_AwardConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_AwardConfig>> l_AwardConfig::Columns() {
    static const TableColumn<l_AwardConfig> columns[] = {
        Column<&l_AwardConfig::Id>("Id"),
        Column<&l_AwardConfig::Group>("Group"),
        Column<&l_AwardConfig::AwardCode>("AwardCode"),
        Column<&l_AwardConfig::AwardCount>("AwardCount"),
        Column<&l_AwardConfig::Desc>("Desc"),
    };
    return columns;
}

// Group is not unique, hence a list; an unknown group gives an empty one rather than an error.
std::vector<const l_AwardConfig*> l_AwardConfig::FindGroup(int group) {
    return All([group](const l_AwardConfig& row) { return row.Group == group; });
}

} // namespace Game::Config
