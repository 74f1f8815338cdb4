/*
 * Pairs the income-boost columns with the row members they fill; it adds no lookups of its own.
 */
#include "data/tables/progression/l_IncomeAdditionConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_IncomeAdditionConfig>> l_IncomeAdditionConfig::Columns() {
    // The span handed out below refers to this array without owning it, so the array must outlive
    // the call.
    static const TableColumn<l_IncomeAdditionConfig> columns[] = {
        Column<&l_IncomeAdditionConfig::Id>("Id"),
        Column<&l_IncomeAdditionConfig::Name>("Name"),
        Column<&l_IncomeAdditionConfig::Explain>("Explain"),
        Column<&l_IncomeAdditionConfig::NeedCode>("NeedCode"),
        Column<&l_IncomeAdditionConfig::NeedCount>("NeedCount"),
        Column<&l_IncomeAdditionConfig::AwardCode>("AwardCode"),
        Column<&l_IncomeAdditionConfig::AwardCount>("AwardCount"),
    };
    return columns;
}

} // namespace Game::Config
