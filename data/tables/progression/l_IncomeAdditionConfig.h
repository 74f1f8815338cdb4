#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"

namespace Game::Config {

// An income boost bought on the map; AwardCount is added to the income multiplier.
class l_IncomeAdditionConfig : public l_Table<l_IncomeAdditionConfig> {
public:
    int Id = 0;
    std::string Name;
    std::string Explain;
    AwardType NeedCode = AwardType::None;
    int NeedCount = 0;
    AwardType AwardCode = AwardType::None;
    int AwardCount = 0;

    static constexpr std::string_view TableName = "l_IncomeAdditionConfig";
    static std::span<const TableColumn<l_IncomeAdditionConfig>> Columns();
};

} // namespace Game::Config
