#pragma once

#include <span>
#include <string_view>

#include "data/config/EntityType.h"
#include "data/tables/l_Table.h"

namespace Game::Config {

// A loader-type worker (loader, canteen waiter) of a hotel and stage.
class l_LoaderConfig : public l_Table<l_LoaderConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Area = 0;
    int PrestigeLv = 0;
    int Number = 0;
    int PricePurchase = 0;
    int LoaderLvlConfig = 0;
    EntityType Type = EntityType::None;

    // The worker of a view: first row of the hotel, view number and stage.
    static const l_LoaderConfig* Find(int hotel, int number, int prestigeLv);

    static constexpr std::string_view TableName = "l_LoaderConfig";
    static std::span<const TableColumn<l_LoaderConfig>> Columns();
};

} // namespace Game::Config
