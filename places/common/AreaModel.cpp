/*
 * Fills an area's number, price, required level and goods from its table row, then calls
 * UpdateModel last, so that it runs on a completely filled model.
 */
#include "places/common/AreaModel.h"

#include <utility>

#include "data/tables/l_PurchaseConfig.h"

namespace Game::Level {

AreaModel::AreaModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_AreaConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    Number = row.Number;
    PricePurchase = row.PricePurchase;
    TargetPurchaseValue = row.TargetLvl;
    for (const auto* goods : ::Game::Config::l_PurchaseConfig::Goods(row.PurchaseConfigGroup))
        purchase.push_back(*goods);
    UpdateModel();
}

} // namespace Game::Level
