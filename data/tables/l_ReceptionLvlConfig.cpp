/*
 * Binds the CSV columns of the reception levels to row fields, lists the levels of a group and
 * stage, and finds a row's place among its fellow levels.
 */
#include "data/tables/l_ReceptionLvlConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_ReceptionLvlConfig>> l_ReceptionLvlConfig::Columns() {
    static const TableColumn<l_ReceptionLvlConfig> columns[] = {
        Column<&l_ReceptionLvlConfig::Id>("Id"),
        Column<&l_ReceptionLvlConfig::Hotel>("Hotel"),
        Column<&l_ReceptionLvlConfig::Group>("Group"),
        Column<&l_ReceptionLvlConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_ReceptionLvlConfig::TargetUpdateProgress>("TargetUpdateProgress"),
        Column<&l_ReceptionLvlConfig::PriceUpdate>("PriceUpdate"),
        Column<&l_ReceptionLvlConfig::ReceptionistCount>("ReceptionistCount"),
        Column<&l_ReceptionLvlConfig::PreArea>("PreArea"),
        Column<&l_ReceptionLvlConfig::PreLoader>("PreLoader"),
        Column<&l_ReceptionLvlConfig::PreRoom>("PreRoom"),
        Column<&l_ReceptionLvlConfig::PreCleaner>("PreCleaner"),
        Column<&l_ReceptionLvlConfig::PreRest>("PreRest"),
    };
    return columns;
}

// The hotel is not compared here, whereas PositionInGroup does compare it, so the two agree only
// while a group belongs to one hotel.
std::vector<const l_ReceptionLvlConfig*> l_ReceptionLvlConfig::Levels(int group, int prestigeLv) {
    return All(
        [=](const l_ReceptionLvlConfig& row) { return row.Group == group && row.PrestigeLv == prestigeLv; });
}

int l_ReceptionLvlConfig::PositionInGroup(const l_ReceptionLvlConfig& level) {
    int position = 0;
    for (const l_ReceptionLvlConfig& row : List()) {
        // Rows are compared by address, so a copy of a row gives -1. The test comes before the
        // count: the first level gets 0, and a row with two fellow levels ahead of it gets 2.
        if (&row == &level) return position;
        if (row.Hotel == level.Hotel && row.Group == level.Group && row.PrestigeLv == level.PrestigeLv)
            ++position;
    }
    return -1;
}

} // namespace Game::Config
