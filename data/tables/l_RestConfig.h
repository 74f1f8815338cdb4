#pragma once

#include <span>
#include <string_view>

#include "data/config/EntityType.h"
#include "data/tables/l_Table.h"

namespace Game::Config {

// A toilet of a hotel in a stage.
class l_RestConfig : public l_Table<l_RestConfig> {
public:
    int Id = 0;
    int Hotel = 0;
    int Area = 0;
    int PrestigeLv = 0;
    int Number = 0;
    int PricePurchase = 0;
    int TargetPurchaseProgress = 0;
    int StayFee = 0;
    int StayDuration = 0;
    int PurchaseReward = 0;
    EntityType Type = EntityType::None;
    bool MustPurchaseCleaner = false;
    int PreRoom = 0;
    int PreCleaner = 0;
    int PreLoader = 0;

    // The row of a toilet view: first row of the hotel, toilet number and stage.
    static const l_RestConfig* Find(int hotel, int number, int prestigeLv);

    static constexpr std::string_view TableName = "l_RestConfig";
    static std::span<const TableColumn<l_RestConfig>> Columns();
};

} // namespace Game::Config
