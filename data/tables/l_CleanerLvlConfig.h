#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"

namespace Game::Config {

// One level of a cleaner-type worker; the rows of a Group are its levels in table order.
class l_CleanerLvlConfig : public l_Table<l_CleanerLvlConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Group = 0;
    int PrestigeLv = 0;
    int TargetUpdateProgress = 0;
    int PriceUpdate = 0;
    std::string Speed;
    std::string CleaningTime;
    int PreArea = 0;
    int PreLoader = 0;
    int PreRoom = 0;
    int PreReception = 0;
    int PreRest = 0;
    int PreCleaner = 0;

    // A level list: every row of the group and stage in table order; position k is level k.
    static std::vector<const l_CleanerLvlConfig*> Levels(int group, int prestigeLv);
    // The position of a level row among the rows of its hotel, group and stage (the level a
    // prerequisite naming it requires), or -1 for a row not in the list.
    static int PositionInGroup(const l_CleanerLvlConfig& level);

    static constexpr std::string_view TableName = "l_CleanerLvlConfig";
    static std::span<const TableColumn<l_CleanerLvlConfig>> Columns();
};

} // namespace Game::Config
