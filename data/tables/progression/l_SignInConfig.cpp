/*
 * Pairs the sign-in columns with row members and splits the table by IsAcc into calendar days and
 * accumulated-days boxes.
 */
#include "data/tables/progression/l_SignInConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_SignInConfig>> l_SignInConfig::Columns() {
    static const TableColumn<l_SignInConfig> columns[] = {
        Column<&l_SignInConfig::Id>("Id"),
        Column<&l_SignInConfig::Day>("Day"),
        Column<&l_SignInConfig::Desc>("Desc"),
        Column<&l_SignInConfig::AwardCode>("AwardCode"),
        Column<&l_SignInConfig::AwardCount>("AwardCount"),
        Column<&l_SignInConfig::AwardGroup>("AwardGroup"),
        Column<&l_SignInConfig::SpriteName>("SpriteName"),
        Column<&l_SignInConfig::IsAcc>("IsAcc"),
    };
    return columns;
}

const l_SignInConfig* l_SignInConfig::TodayRow(int signInDayNum) {
    // The remainder of a negative number is negative in C++, so 7 is added and the remainder taken
    // again: 0 gives day 1, 9 gives 3, and -1 gives 7.
    const int day = ((signInDayNum % 7) + 7) % 7 + 1;
    return First([day](const l_SignInConfig& row) { return !row.IsAcc && row.Id == day; });
}

std::vector<const l_SignInConfig*> l_SignInConfig::Boxes() {
    return All([](const l_SignInConfig& row) { return row.IsAcc; });
}

} // namespace Game::Config
