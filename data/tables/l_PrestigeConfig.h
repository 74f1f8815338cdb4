#pragma once

#include <span>
#include <string_view>

#include "data/tables/l_Table.h"

namespace Game::Config {

// A prestige stage of a hotel; Level is the hotel level at which the stage ends.
class l_PrestigeConfig : public l_Table<l_PrestigeConfig> {
public:
    int Id = 0;
    int PrestigeLv = 0;
    int Level = 0;
    int AwardOnceCount = 0;
    int AwardGroup = 0;
    int Hotel = 0;

    // The stage row of a hotel.
    static const l_PrestigeConfig* Find(int hotel, int prestigeLv);

    static constexpr std::string_view TableName = "l_PrestigeConfig";
    static std::span<const TableColumn<l_PrestigeConfig>> Columns();
};

} // namespace Game::Config
