#pragma once

#include <span>
#include <string_view>

#include "data/config/EntityType.h"
#include "data/tables/l_Table.h"

namespace Game::Config {

// Every other place or figure (bar, canteen, parking, horse park, bonfire and their seats, elevator,
// utility room, VIP guest, stationary waiters); looked up by hotel and Type, not by stage.
class l_SpecialConfig : public l_Table<l_SpecialConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Area = 0;
    int Number = 0;
    int PrestigeLv = 0;
    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;
    int Fee = 0;
    int UnitProceedTime = 0;
    int PurchaseReward = 0;
    EntityType Type = EntityType::None;
    int PreSpecial = 0;
    int PreRoom = 0;
    int PreCleaner = 0;

    // The row of a place kind in a hotel (any stage): first row of the hotel and Type.
    static const l_SpecialConfig* Find(int hotel, EntityType type);
    // The row of one of several places of a kind (canteen tables, horse stalls, bonfire seats).
    static const l_SpecialConfig* Find(int hotel, EntityType type, int number);

    static constexpr std::string_view TableName = "l_SpecialConfig";
    static std::span<const TableColumn<l_SpecialConfig>> Columns();
};

} // namespace Game::Config
