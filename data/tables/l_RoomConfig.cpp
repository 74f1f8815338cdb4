/*
 * Binds the columns of the room table to row fields and finds the row for one room number in a
 * hotel and stage.
 */
#include "data/tables/l_RoomConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_RoomConfig>> l_RoomConfig::Columns() {
    static const TableColumn<l_RoomConfig> columns[] = {
        Column<&l_RoomConfig::Id>("Id"),
        Column<&l_RoomConfig::Hotel>("Hotel"),
        Column<&l_RoomConfig::Area>("Area"),
        Column<&l_RoomConfig::PrestigeLv>("PrestigeLv"),
        Column<&l_RoomConfig::Number>("Number"),
        Column<&l_RoomConfig::PricePurchase>("PricePurchase"),
        Column<&l_RoomConfig::RoomLvlConfig>("RoomLvlConfig"),
        Column<&l_RoomConfig::Type>("Type"),
        Column<&l_RoomConfig::StayDuration>("StayDuration"),
        Column<&l_RoomConfig::IsTween>("IsTween"),
    };
    return columns;
}

// Scans the table from the start on each call. The result is null without a match and points into
// List, so it must not be kept across a load.
const l_RoomConfig* l_RoomConfig::Find(int hotel, int number, int prestigeLv) {
    return First([=](const l_RoomConfig& row) {
        return row.Hotel == hotel && row.Number == number && row.PrestigeLv == prestigeLv;
    });
}

} // namespace Game::Config
