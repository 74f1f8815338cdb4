#pragma once

#include <span>
#include <string_view>

#include "data/config/EntityType.h"
#include "data/tables/l_Table.h"

namespace Game::Config {

// An area of a hotel in a stage.
class l_AreaConfig : public l_Table<l_AreaConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Area = 0;
    int PrestigeLv = 0;
    int Number = 0;
    int TargetLvl = 0;
    int PricePurchase = 0;
    int PurchaseConfigGroup = 0;
    EntityType Type = EntityType::None;
    int MaxCash = 0;

    // The row of an area view: first row of the hotel, area number and stage.
    static const l_AreaConfig* Find(int hotel, int area, int prestigeLv);

    static constexpr std::string_view TableName = "l_AreaConfig";
    static std::span<const TableColumn<l_AreaConfig>> Columns();
};

} // namespace Game::Config
