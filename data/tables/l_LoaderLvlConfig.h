#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"

namespace Game::Config {

// One level of a loader-type worker; the rows of a Group are its levels in table order.
class l_LoaderLvlConfig : public l_Table<l_LoaderLvlConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Group = 0;
    int PrestigeLv = 0;
    int TargetUpdateProgress = 0;
    int PriceUpdate = 0;
    std::string Speed;
    int InventoryMax = 0;
    int Level = 0;
    std::string Name;
    int PreArea = 0;
    int PreSpecial = 0;
    int PreRoom = 0;
    int PreRest = 0;
    int PreRecetion = 0;
    int PreCleaner = 0;

    // A level list: every row of the group and stage in table order; position k is level k.
    static std::vector<const l_LoaderLvlConfig*> Levels(int group, int prestigeLv);
    // The position of a level row among the rows of its hotel, group and stage (the level a
    // prerequisite naming it requires), or -1 for a row not in the list.
    static int PositionInGroup(const l_LoaderLvlConfig& level);

    static constexpr std::string_view TableName = "l_LoaderLvlConfig";
    static std::span<const TableColumn<l_LoaderLvlConfig>> Columns();
};

} // namespace Game::Config
