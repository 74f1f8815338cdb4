/*
 * Ties the header names of the loader table to the row fields they fill, and finds a worker's row
 * by hotel, number and stage.
 */
#include "data/tables/l_LoaderConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_LoaderConfig>> l_LoaderConfig::Columns() {
    // Static, because the returned span merely views this array. LoaderLvlConfig holds the Group
    // value that Prerequisite matches against the level rows.
    static const TableColumn<l_LoaderConfig> columns[] = {
        Column<&l_LoaderConfig::Id>("Id"),
        Column<&l_LoaderConfig::Hotel>("Hotel"),
        Column<&l_LoaderConfig::Area>("Area"),
        Column<&l_LoaderConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_LoaderConfig::Number>("Number"),
        Column<&l_LoaderConfig::PricePurchase>("PricePurchase"),
        Column<&l_LoaderConfig::LoaderLvlConfig>("LoaderLvlConfig"),
        Column<&l_LoaderConfig::Type>("Type"),
    };
    return columns;
}

const l_LoaderConfig* l_LoaderConfig::Find(int hotel, int number, int prestigeLv) {
    return First([=](const l_LoaderConfig& row) {
        return row.Hotel == hotel && row.Number == number && row.PrestigeLv == prestigeLv;
    });
}

} // namespace Game::Config
