#pragma once

#include <span>
#include <string_view>
#include <vector>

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

    // A level list: every row of the group and stage in table order; position k is level k.
    static std::vector<const l_RoomLvlConfig*> Levels(int group, int prestigeLv);
    // The position of a level row among the rows of its hotel, group and stage (the level a
    // prerequisite naming it requires), or -1 for a row not in the list.
    static int PositionInGroup(const l_RoomLvlConfig& level);

    static constexpr std::string_view TableName = "l_RoomLvlConfig";
    static std::span<const TableColumn<l_RoomLvlConfig>> Columns();
};

} // namespace Game::Config
