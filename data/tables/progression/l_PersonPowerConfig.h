#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"
#include "data/tables/progression/PowerAwardType.h"

namespace Game::Config {

// A power level of the character, used by position: the row at index i is the step from
// level i + 1 to i + 2. AdditionValue is a decimal text.
class l_PersonPowerConfig : public l_Table<l_PersonPowerConfig> {
public:
    int Id = 0;
    int TargetLv = 0;
    PowerAwardType AdditionCode = PowerAwardType::None;
    std::string AdditionValue;
    std::string AdditionDesc;
    std::string AdditionInfo;
    AwardType NeedCode = AwardType::None;
    int NeedCount = 0;

    static constexpr std::string_view TableName = "l_PersonPowerConfig";
    static std::span<const TableColumn<l_PersonPowerConfig>> Columns();

    // AdditionValue as a number (0 when it is not one).
    float AdditionNumber() const;
};

} // namespace Game::Config
