#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"

namespace Game::Config {

// A reward bundle is every row with the same Group, in table order. A row made in memory
// with only AwardCode and AwardCount set carries one reward.
class l_AwardConfig : public l_Table<l_AwardConfig> {
public:
    int Id = 0;
    int Group = 0;
    AwardType AwardCode = AwardType::None;
    int AwardCount = 0;
    std::string Desc;

    static constexpr std::string_view TableName = "l_AwardConfig";
    static std::span<const TableColumn<l_AwardConfig>> Columns();

    // The rows of one reward bundle, in table order.
    static std::vector<const l_AwardConfig*> FindGroup(int group);
};

} // namespace Game::Config
