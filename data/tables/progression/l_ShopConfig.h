#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/l_Table.h"
#include "data/tables/progression/AwardType.h"
#include "data/tables/progression/ShopType.h"

namespace Game::Config {

// A shop item, a timed offer, the pass-card season or a growth-fund track; ShopCode is the
// row's kind. PriceRatio, AwardRatio, DurationTime and RefreshTime are texts (fractions, hours
// or dates) read by their windows.
class l_ShopConfig : public l_Table<l_ShopConfig> {
public:
    int Id = 0;
    std::string ProductId;
    std::string ProductName;
    std::string ProductDesc;
    AwardType CurrencyCode = AwardType::None;
    int Price = 0;
    int AdvPrice = 0;
    std::string PriceRatio;
    int CanBuyCount = 0;
    int AwardGroup = 0;
    AwardType AwardCode = AwardType::None;
    int AwardCount = 0;
    std::string AwardRatio;
    ShopType ShopCode = ShopType::None;
    bool IsShow = false;
    std::string DurationTime;
    std::string RefreshTime;
    bool IsOpenActivity = false;

    static constexpr std::string_view TableName = "l_ShopConfig";
    static std::span<const TableColumn<l_ShopConfig>> Columns();

    // Every row of a kind, in table order, and the first one (the offer the services hub runs).
    static std::vector<const l_ShopConfig*> OfKind(ShopType kind);
    static const l_ShopConfig* FirstOfKind(ShopType kind);
    static std::size_t CountOfKind(ShopType kind);
    // The ratios of PriceRatio ("0.8" or "0.6;0.8"); entries that are not numbers are left out.
    std::vector<float> PriceRatios() const;
};

} // namespace Game::Config
