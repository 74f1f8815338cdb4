#pragma once

#include <span>
#include <string_view>

#include "data/config/EntityType.h"
#include "data/tables/l_Table.h"

namespace Game::Config {

// A cleaner-type worker (cleaner, horse-park waiter, bonfire waiter) of a hotel and stage.
class l_CleanerConfig : public l_Table<l_CleanerConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Area = 0;
    int PrestigeLv = 0;
    int Number = 0;
    int PricePurchase = 0;
    int CleanerLvlConfig = 0;
    EntityType Type = EntityType::None;

    // The worker of a view: first row of the hotel, view number and stage.
    static const l_CleanerConfig* Find(int hotel, int number, int prestigeLv);

    static constexpr std::string_view TableName = "l_CleanerConfig";
    static std::span<const TableColumn<l_CleanerConfig>> Columns();
};

} // namespace Game::Config
