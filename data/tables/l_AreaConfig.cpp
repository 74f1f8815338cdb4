/*
 * Ties the header names of the area table to the row fields they fill, and finds the row of an
 * area. The type of each field selects its conversion.
 */
#include "data/tables/l_AreaConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_AreaConfig>> l_AreaConfig::Columns() {
    // Static, because the returned span merely views this array.
    static const TableColumn<l_AreaConfig> columns[] = {
        Column<&l_AreaConfig::Id>("Id"),
        Column<&l_AreaConfig::Hotel>("Hotel"),
        Column<&l_AreaConfig::Area>("Area"),
        Column<&l_AreaConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_AreaConfig::Number>("Number"),
        Column<&l_AreaConfig::TargetLvl>("TargetLvl"),
        Column<&l_AreaConfig::PricePurchase>("PricePurchase"),
        Column<&l_AreaConfig::PurchaseConfigGroup>("PurchaseConfigGroup"),
        Column<&l_AreaConfig::Type>("Type"),
        Column<&l_AreaConfig::MaxCash>("MaxCash"),
    };
    return columns;
}

// Matches the Area column, not Number; Prerequisite uses Number for its target.
const l_AreaConfig* l_AreaConfig::Find(int hotel, int area, int prestigeLv) {
    return First([=](const l_AreaConfig& row) {
        return row.Hotel == hotel && row.Area == area && row.PrestigeLv == prestigeLv;
    });
}

} // namespace Game::Config
