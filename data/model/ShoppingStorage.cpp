#include "data/model/ShoppingStorage.h"

#include "data/tables/progression/l_ShopConfig.h"

namespace Game::Config {

void ShoppingStorage::FitCounters(const RowCounts& counts) {
    exchangeCashBuyCount.resize(counts.exchangeCash, 0);
    shopCashCurrentRatio.resize(counts.exchangeCash, 0.0f);
    getPearlBuyCount.resize(counts.getPearl, 0);
    getPearlAdvCount.resize(counts.getPearl, 0);
    shopPearCurrentRatio.resize(counts.getPearl, 0.0f);
    advShopBuyCount.resize(counts.advFree, 0);
    specialGiftAdvCount.resize(counts.gifts, 0);
}

ShoppingStorage::RowCounts ShoppingStorage::CountsOfShopTable() {
    RowCounts counts;
    counts.exchangeCash = l_ShopConfig::CountOfKind(ShopType::ExchangeCash);
    counts.getPearl = l_ShopConfig::CountOfKind(ShopType::GetPearl);
    counts.advFree = l_ShopConfig::CountOfKind(ShopType::AdvFree);
    counts.gifts =
        l_ShopConfig::CountOfKind(ShopType::HighGift) + l_ShopConfig::CountOfKind(ShopType::SurpriseGift);
    return counts;
}

} // namespace Game::Config
