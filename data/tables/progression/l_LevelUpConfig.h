#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// The reward of reaching a hotel level.
class l_LevelUpConfig : public l_Table<l_LevelUpConfig> {
public:
    int Id = 0;
    int Level = 0;
    int AwardGroup = 0;
    int UnlockWall = 0;
    int Hotel = 0;

    static constexpr std::string_view TableName = "l_LevelUpConfig";
    static std::span<const TableColumn<l_LevelUpConfig>> Columns();

    // The reward row of a hotel level, or null.
    static const l_LevelUpConfig* Find(int hotel, int level);
};

} // namespace Game::Config
