/*
 * Ties the header names of the prestige table to the row fields they fill, and finds the stage row
 * of a hotel.
 */
#include "data/tables/l_PrestigeConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_PrestigeConfig>> l_PrestigeConfig::Columns() {
    // Static, because the returned span merely views this array.
    static const TableColumn<l_PrestigeConfig> columns[] = {
        Column<&l_PrestigeConfig::Id>("Id"),
        Column<&l_PrestigeConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_PrestigeConfig::Level>("Level"),
        Column<&l_PrestigeConfig::AwardOnceCount>("AwardOnceCount"),
        Column<&l_PrestigeConfig::AwardGroup>("AwardGroup"),
        Column<&l_PrestigeConfig::Hotel>("Hotel"),
    };
    return columns;
}

// If two rows share hotel and stage, the first one is used.
const l_PrestigeConfig* l_PrestigeConfig::Find(int hotel, int prestigeLv) {
    return First(
        [=](const l_PrestigeConfig& row) { return row.Hotel == hotel && row.PrestigeLv == prestigeLv; });
}

} // namespace Game::Config
