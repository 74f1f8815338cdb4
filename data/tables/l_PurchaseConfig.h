#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/InventoryType.h"
#include "data/tables/l_Table.h"

namespace Game::Config {

// Goods an area needs delivered before it opens (read-only: the game keeps what is still owed).
class l_PurchaseConfig : public l_Table<l_PurchaseConfig> {
public:
    int Id = 0;
    int Group = 0;
    std::string Name;
    InventoryType Type = InventoryType::None;
    int Num = 0;

    // The goods an area needs: every row of its PurchaseConfigGroup, in table order.
    static std::vector<const l_PurchaseConfig*> Goods(int group);

    static constexpr std::string_view TableName = "l_PurchaseConfig";
    static std::span<const TableColumn<l_PurchaseConfig>> Columns();
};

} // namespace Game::Config
