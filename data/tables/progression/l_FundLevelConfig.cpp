/*
 * Pairs the growth-fund track columns with row members and returns the tracks of one hotel, capped
 * at three.
 */
#include "data/tables/progression/l_FundLevelConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_FundLevelConfig>> l_FundLevelConfig::Columns() {
    static const TableColumn<l_FundLevelConfig> columns[] = {
        Column<&l_FundLevelConfig::Id>("Id"),
        Column<&l_FundLevelConfig::Name>("Name"),
        Column<&l_FundLevelConfig::Desc>("Desc"),
        Column<&l_FundLevelConfig::CommodityValue>("CommodityValue"),
        Column<&l_FundLevelConfig::AwardGroup>("AwardGroup"),
        Column<&l_FundLevelConfig::ItemAwardGroup>("ItemAwardGroup"),
        Column<&l_FundLevelConfig::Type>("Type"),
        Column<&l_FundLevelConfig::Hotel>("Hotel"),
    };
    return columns;
}

std::vector<const l_FundLevelConfig*> l_FundLevelConfig::Tracks(int hotel) {
    auto rows = All([hotel](const l_FundLevelConfig& row) { return row.Hotel == hotel; });
    // The check keeps resize from growing a short list, which would pad it with null pointers:
    // five rows become three, two rows stay two.
    if (rows.size() > 3) rows.resize(3);
    return rows;
}

} // namespace Game::Config
