#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"

namespace Game::Config {

// A reward of the advert growth fund: three per hotel level (Group), claimed in order along
// PreId (row ids separated by "{comma}" in the table text).
class l_ADLevelProConfig : public l_Table<l_ADLevelProConfig> {
public:
    int Id = 0;
    int Group = 0;
    int Hotel = 0;
    int Level = 0;
    AwardType AwardCode = AwardType::None;
    int AwardCount = 0;
    AwardType Method = AwardType::None;
    std::string PreId;
    std::string Desc;

    static constexpr std::string_view TableName = "l_ADLevelProConfig";
    static std::span<const TableColumn<l_ADLevelProConfig>> Columns();

    static std::vector<const l_ADLevelProConfig*> RowsOf(int hotel);
    // The ids listed in PreId; an entry that is not an integer is left out and logged.
    std::vector<int> PreIds() const;
};

} // namespace Game::Config
