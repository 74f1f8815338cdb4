#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Game::Config {

// The shop's daily counters and the price ratios drawn for the timed offers. Each array has
// one entry per table row of its shop kind, in table order.
struct ShoppingStorage {
    std::string shopInDay; // day stamp of the last shop renewal
    std::vector<int> exchangeCashBuyCount;
    std::vector<int> getPearlBuyCount;
    std::vector<int> advShopBuyCount;
    std::vector<int> specialGiftAdvCount;
    std::vector<int> getPearlAdvCount;
    float highGiftCurrentRatio = 0;
    float surpriseGiftCurrentRatio = 0;
    std::vector<float> shopCashCurrentRatio;
    std::vector<float> shopPearCurrentRatio;

    // Row counts of the shop kinds the arrays follow.
    struct RowCounts {
        std::size_t exchangeCash = 0;
        std::size_t getPearl = 0;
        std::size_t advFree = 0;
        std::size_t gifts = 0; // HighGift and SurpriseGift rows together
    };

    // Sizes every array to its kind's row count: kept entries stay, new ones are zero, entries
    // past a shortened table are dropped. Run at each renewal so that a table update never
    // leaves an array shorter than the rows that index it.
    void FitCounters(const RowCounts& counts);
    // The row counts of the loaded shop table.
    static RowCounts CountsOfShopTable();

    static constexpr auto JsonFields() {
        using S = ShoppingStorage;
        using Engine::JsonRecord::Field;
        return std::make_tuple(
            Field("shopInDay", &S::shopInDay), Field("exchangeCashBuyCount", &S::exchangeCashBuyCount),
            Field("getPearlBuyCount", &S::getPearlBuyCount), Field("advShopBuyCount", &S::advShopBuyCount),
            Field("specialGiftAdvCount", &S::specialGiftAdvCount),
            Field("getPearlAdvCount", &S::getPearlAdvCount),
            Field("highGiftCurrentRatio", &S::highGiftCurrentRatio),
            Field("surpriseGiftCurrentRatio", &S::surpriseGiftCurrentRatio),
            Field("shopCashCurrentRatio", &S::shopCashCurrentRatio),
            Field("shopPearCurrentRatio", &S::shopPearCurrentRatio));
    }
};

} // namespace Game::Config
