/*
 * Binds the CSV columns of the room levels to row fields, lists the levels of a group and stage,
 * and turns a level row back into its position.
 */
#include "data/tables/l_RoomLvlConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_RoomLvlConfig>> l_RoomLvlConfig::Columns() {
    static const TableColumn<l_RoomLvlConfig> columns[] = {
        Column<&l_RoomLvlConfig::Id>("Id"),
        Column<&l_RoomLvlConfig::Hotel>("Hotel"),
        Column<&l_RoomLvlConfig::Group>("Group"),
        Column<&l_RoomLvlConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_RoomLvlConfig::TargetUpdateProgress>("TargetUpdateProgress"),
        Column<&l_RoomLvlConfig::PriceUpdate>("PriceUpdate"),
        Column<&l_RoomLvlConfig::EntranceFee>("EntranceFee"),
        Column<&l_RoomLvlConfig::StayFee>("StayFee"),
        Column<&l_RoomLvlConfig::PurchaseReward>("PurchaseReward"),
        Column<&l_RoomLvlConfig::AdsReward>("AdsReward"),
        Column<&l_RoomLvlConfig::Consume>("Consume"),
    };
    return columns;
}

// Index 0 of the result is the first matching row in the file, so reordering rows in the table
// renumbers the levels.
std::vector<const l_RoomLvlConfig*> l_RoomLvlConfig::Levels(int group, int prestigeLv) {
    return All(
        [=](const l_RoomLvlConfig& row) { return row.Group == group && row.PrestigeLv == prestigeLv; });
}

// Pass a row taken from List, not a copy, because the match is by address. Rows of other groups in
// between are skipped without counting.
int l_RoomLvlConfig::PositionInGroup(const l_RoomLvlConfig& level) {
    int position = 0;
    for (const l_RoomLvlConfig& row : List()) {
        if (&row == &level) return position;
        if (row.Hotel == level.Hotel && row.Group == level.Group && row.PrestigeLv == level.PrestigeLv)
            ++position;
    }
    return -1;
}

} // namespace Game::Config
