/*
 * Declares the columns of the loader level table, lists the levels of a group and finds the
 * position of one level row. Both queries go by row order and do not read the Level column, so
 * moving rows changes the results.
 */
#include "data/tables/l_LoaderLvlConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_LoaderLvlConfig>> l_LoaderLvlConfig::Columns() {
    // Speed stays text and its number format is not checked at load. The spelling "PreRecetion" is
    // the header name this column is declared under.
    static const TableColumn<l_LoaderLvlConfig> columns[] = {
        Column<&l_LoaderLvlConfig::Id>("Id"),
        Column<&l_LoaderLvlConfig::Hotel>("Hotel"),
        Column<&l_LoaderLvlConfig::Group>("Group"),
        Column<&l_LoaderLvlConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_LoaderLvlConfig::TargetUpdateProgress>("TargetUpdateProgress"),
        Column<&l_LoaderLvlConfig::PriceUpdate>("PriceUpdate"),
        Column<&l_LoaderLvlConfig::Speed>("Speed"),
        Column<&l_LoaderLvlConfig::InventoryMax>("InventoryMax"),
        Column<&l_LoaderLvlConfig::Level>("Level"),
        Column<&l_LoaderLvlConfig::Name>("Name"),
        Column<&l_LoaderLvlConfig::PreArea>("PreArea"),
        Column<&l_LoaderLvlConfig::PreSpecial>("PreSpecial"),
        Column<&l_LoaderLvlConfig::PreRoom>("PreRoom"),
        Column<&l_LoaderLvlConfig::PreRest>("PreRest"),
        Column<&l_LoaderLvlConfig::PreRecetion>("PreRecetion"),
        Column<&l_LoaderLvlConfig::PreCleaner>("PreCleaner"),
    };
    return columns;
}

std::vector<const l_LoaderLvlConfig*> l_LoaderLvlConfig::Levels(int group, int prestigeLv) {
    return All(
        [=](const l_LoaderLvlConfig& row) { return row.Group == group && row.PrestigeLv == prestigeLv; });
}

// Rows of other hotels, groups or stages in between are skipped, so a group need not be
// contiguous.
int l_LoaderLvlConfig::PositionInGroup(const l_LoaderLvlConfig& level) {
    int position = 0;
    for (const l_LoaderLvlConfig& row : List()) {
        // The argument must be a row of the list itself, since identity is by address; a copy
        // gives -1.
        if (&row == &level) return position;
        if (row.Hotel == level.Hotel && row.Group == level.Group && row.PrestigeLv == level.PrestigeLv)
            ++position;
    }
    return -1;
}

} // namespace Game::Config
