/*
 * Ties the header names of the cleaner table to the row fields they fill, and finds a worker's row
 * by hotel, number and stage.
 */
#include "data/tables/l_CleanerConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_CleanerConfig>> l_CleanerConfig::Columns() {
    // Static, because the returned span merely views this array. CleanerLvlConfig holds the Group
    // value that Prerequisite matches against the level rows.
    static const TableColumn<l_CleanerConfig> columns[] = {
        Column<&l_CleanerConfig::Id>("Id"),
        Column<&l_CleanerConfig::Hotel>("Hotel"),
        Column<&l_CleanerConfig::Area>("Area"),
        Column<&l_CleanerConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_CleanerConfig::Number>("Number"),
        Column<&l_CleanerConfig::PricePurchase>("PricePurchase"),
        Column<&l_CleanerConfig::CleanerLvlConfig>("CleanerLvlConfig"),
        Column<&l_CleanerConfig::Type>("Type"),
    };
    return columns;
}

const l_CleanerConfig* l_CleanerConfig::Find(int hotel, int number, int prestigeLv) {
    return First([=](const l_CleanerConfig& row) {
        return row.Hotel == hotel && row.Number == number && row.PrestigeLv == prestigeLv;
    });
}

} // namespace Game::Config
