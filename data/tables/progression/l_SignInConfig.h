#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"

namespace Game::Config {

// A day of the seven-day sign-in calendar (IsAcc 0, Id 1 to 7) or an accumulated-days box
// (IsAcc 1, opened after Day days signed in).
class l_SignInConfig : public l_Table<l_SignInConfig> {
public:
    int Id = 0;
    int Day = 0;
    std::string Desc;
    AwardType AwardCode = AwardType::None;
    int AwardCount = 0;
    int AwardGroup = 0;
    std::string SpriteName;
    bool IsAcc = false;

    static constexpr std::string_view TableName = "l_SignInConfig";
    static std::span<const TableColumn<l_SignInConfig>> Columns();

    // The calendar day signed in today after signInDayNum days: the day row with Id (n % 7) + 1.
    static const l_SignInConfig* TodayRow(int signInDayNum);
    // The accumulated-days boxes, in table order.
    static std::vector<const l_SignInConfig*> Boxes();
};

} // namespace Game::Config
