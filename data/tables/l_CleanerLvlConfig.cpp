/*
 * Declares the columns of the cleaner level table and derives levels from row order, since the
 * table has no level column. Reordering the rows of a group therefore changes which level each one
 * stands for.
 */
#include "data/tables/l_CleanerLvlConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_CleanerLvlConfig>> l_CleanerLvlConfig::Columns() {
    // Speed and CleaningTime are text fields, so loading them checks no number format.
    static const TableColumn<l_CleanerLvlConfig> columns[] = {
        Column<&l_CleanerLvlConfig::Id>("Id"),
        Column<&l_CleanerLvlConfig::Hotel>("Hotel"),
        Column<&l_CleanerLvlConfig::Group>("Group"),
        Column<&l_CleanerLvlConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_CleanerLvlConfig::TargetUpdateProgress>("TargetUpdateProgress"),
        Column<&l_CleanerLvlConfig::PriceUpdate>("PriceUpdate"),
        Column<&l_CleanerLvlConfig::Speed>("Speed"),
        Column<&l_CleanerLvlConfig::CleaningTime>("CleaningTime"),
        Column<&l_CleanerLvlConfig::PreArea>("PreArea"),
        Column<&l_CleanerLvlConfig::PreLoader>("PreLoader"),
        Column<&l_CleanerLvlConfig::PreRoom>("PreRoom"),
        Column<&l_CleanerLvlConfig::PreReception>("PreReception"),
        Column<&l_CleanerLvlConfig::PreRest>("PreRest"),
        Column<&l_CleanerLvlConfig::PreCleaner>("PreCleaner"),
    };
    return columns;
}

std::vector<const l_CleanerLvlConfig*> l_CleanerLvlConfig::Levels(int group, int prestigeLv) {
    return All(
        [=](const l_CleanerLvlConfig& row) { return row.Group == group && row.PrestigeLv == prestigeLv; });
}

// Counts the matching rows that stand before the given one: with two earlier rows the result is 2.
int l_CleanerLvlConfig::PositionInGroup(const l_CleanerLvlConfig& level) {
    int position = 0;
    for (const l_CleanerLvlConfig& row : List()) {
        // Compares addresses, not contents, so a copy of a row gives -1. Testing before counting
        // keeps the row from counting itself.
        if (&row == &level) return position;
        if (row.Hotel == level.Hotel && row.Group == level.Group && row.PrestigeLv == level.PrestigeLv)
            ++position;
    }
    return -1;
}

} // namespace Game::Config
