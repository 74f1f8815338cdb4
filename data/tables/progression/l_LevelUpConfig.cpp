/*
 * Pairs the level-reward columns with row members and finds a reward row by hotel and level.
 */
#include "data/tables/progression/l_LevelUpConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_LevelUpConfig>> l_LevelUpConfig::Columns() {
    static const TableColumn<l_LevelUpConfig> columns[] = {
        Column<&l_LevelUpConfig::Id>("Id"),
        Column<&l_LevelUpConfig::Level>("Level"),
        Column<&l_LevelUpConfig::AwardGroup>("AwardGroup"),
        Column<&l_LevelUpConfig::UnlockWall>("UnlockWall"),
        Column<&l_LevelUpConfig::Hotel>("Hotel"),
    };
    return columns;
}

// Level numbers repeat from hotel to hotel, so both values must match; the first such row is
// returned.
const l_LevelUpConfig* l_LevelUpConfig::Find(int hotel, int level) {
    return First([=](const l_LevelUpConfig& row) { return row.Hotel == hotel && row.Level == level; });
}

} // namespace Game::Config
