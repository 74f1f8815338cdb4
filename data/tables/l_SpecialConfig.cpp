/*
 * Binds the columns of the special places to row fields and looks a row up by hotel and type, with
 * or without a number.
 */
#include "data/tables/l_SpecialConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_SpecialConfig>> l_SpecialConfig::Columns() {
    static const TableColumn<l_SpecialConfig> columns[] = {
        Column<&l_SpecialConfig::Id>("Id"),
        Column<&l_SpecialConfig::Hotel>("Hotel"),
        Column<&l_SpecialConfig::Area>("Area"),
        Column<&l_SpecialConfig::Number>("Number"),
        Column<&l_SpecialConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_SpecialConfig::PricePurchase>("PricePurchase"),
        Column<&l_SpecialConfig::TargetPurchaseProgress>("TargetPurchaseProgress"),
        Column<&l_SpecialConfig::Fee>("Fee"),
        Column<&l_SpecialConfig::UnitProceedTime>("UnitProceedTime"),
        Column<&l_SpecialConfig::PurchaseReward>("PurchaseReward"),
        Column<&l_SpecialConfig::Type>("Type"),
        Column<&l_SpecialConfig::PreSpecial>("PreSpecial"),
        Column<&l_SpecialConfig::PreRoom>("PreRoom"),
        Column<&l_SpecialConfig::PreCleaner>("PreCleaner"),
    };
    return columns;
}

// Neither number nor stage is compared: if a hotel has rows numbered 1, 2 and 3 of this type, the
// one that stands first in the file is returned, whatever its number.
const l_SpecialConfig* l_SpecialConfig::Find(int hotel, EntityType type) {
    return First([=](const l_SpecialConfig& row) { return row.Hotel == hotel && row.Type == type; });
}

// Adds the number to the keys but still ignores the stage, so rows that differ only in PrestigeLv
// resolve to the first one; null when none matches.
const l_SpecialConfig* l_SpecialConfig::Find(int hotel, EntityType type, int number) {
    return First([=](const l_SpecialConfig& row) {
        return row.Hotel == hotel && row.Type == type && row.Number == number;
    });
}

} // namespace Game::Config
