/*
 * Pairs the growth-fund banner columns with row members and looks up the banner of a hotel.
 */
#include "data/tables/progression/l_GrowthFundConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_GrowthFundConfig>> l_GrowthFundConfig::Columns() {
    static const TableColumn<l_GrowthFundConfig> columns[] = {
        Column<&l_GrowthFundConfig::Id>("Id"),       Column<&l_GrowthFundConfig::Name>("Name"),
        Column<&l_GrowthFundConfig::Desc>("Desc"),   Column<&l_GrowthFundConfig::SpriteName>("SpriteName"),
        Column<&l_GrowthFundConfig::Hotel>("Hotel"),
    };
    return columns;
}

// The first row in the table wins when several name the same hotel; null when none does.
const l_GrowthFundConfig* l_GrowthFundConfig::ForHotel(int hotel) {
    return First([hotel](const l_GrowthFundConfig& row) { return row.Hotel == hotel; });
}

} // namespace Game::Config
