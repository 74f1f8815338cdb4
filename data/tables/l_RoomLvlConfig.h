#pragma once

#include <span>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// One level of a room; the rows of a Group and stage are the room's levels in table order.
class l_RoomLvlConfig : public l_Table<l_RoomLvlConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Group = 0;
    int PrestigeLv = 0;
    int TargetUpdateProgress = 0;
    int PriceUpdate = 0;
    int EntranceFee = 0;
    int StayFee = 0;
    int PurchaseReward = 0;
    int AdsReward = 0;
    int Consume = 0;

    static constexpr std::string_view TableName = "l_RoomLvlConfig";
    static std::span<const TableColumn<l_RoomLvlConfig>> Columns();
};

} // namespace Game::Config
