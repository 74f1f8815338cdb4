/*
 * Takes the bar's purchase data, fee, serving time and purchase reward from its table row,
 * replacing the defaults of fee and time.
 */
#include "places/common/BarModel.h"

#include <utility>

namespace Game::Level {

BarModel::BarModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
    BarFee = row.Fee;
    UnitProceedTime = static_cast<float>(row.UnitProceedTime);
    PurchaseProgressReward = row.PurchaseReward;
}

} // namespace Game::Level
