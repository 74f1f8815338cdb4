/*
 * Lists the columns that the shared CSV parser fills for each row and picks out the rows of one
 * group.
 */
#include "data/tables/l_PurchaseConfig.h"

namespace Game::Config {

std::span<const TableColumn<l_PurchaseConfig>> l_PurchaseConfig::Columns() {
    static const TableColumn<l_PurchaseConfig> columns[] = {
        Column<&l_PurchaseConfig::Id>("Id"),     Column<&l_PurchaseConfig::Group>("Group"),
        Column<&l_PurchaseConfig::Name>("Name"), Column<&l_PurchaseConfig::Type>("Type"),
        Column<&l_PurchaseConfig::Num>("Num"),
    };
    return columns;
}

// The pointers lead into List and hold only until the next load; an unknown group gives an empty
// vector.
std::vector<const l_PurchaseConfig*> l_PurchaseConfig::Goods(int group) {
    return All([=](const l_PurchaseConfig& row) { return row.Group == group; });
}

} // namespace Game::Config
