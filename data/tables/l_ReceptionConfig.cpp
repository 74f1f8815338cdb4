/*
 * Binds the reception table's CSV columns to row fields and looks up a row by hotel and stage.
 */
#include "data/tables/l_ReceptionConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_ReceptionConfig>> l_ReceptionConfig::Columns() {
    // The array is static because the returned span only points at it and is read after the call
    // ends.
    static const TableColumn<l_ReceptionConfig> columns[] = {
        Column<&l_ReceptionConfig::Id>("Id"),
        Column<&l_ReceptionConfig::Hotel>("Hotel"),
        Column<&l_ReceptionConfig::Area>("Area"),
        Column<&l_ReceptionConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_ReceptionConfig::UnitProceedTime>("UnitProceedTime"),
        Column<&l_ReceptionConfig::ReceptionLvlConfig>("ReceptionLvlConfig"),
        Column<&l_ReceptionConfig::Type>("Type"),
    };
    return columns;
}

// Null when the hotel has no row for that stage.
const l_ReceptionConfig* l_ReceptionConfig::Find(int hotel, int prestigeLv) {
    return First(
        [=](const l_ReceptionConfig& row) { return row.Hotel == hotel && row.PrestigeLv == prestigeLv; });
}

} // namespace Game::Config
