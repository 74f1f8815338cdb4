/*
 * Takes the yard's purchase data, the fee for one stay and the purchase reward from its table row.
 */
#include "places/common/BonfireModel.h"

#include <utility>

namespace Game::Level {

BonfireModel::BonfireModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
    StayFee = row.Fee;
    PurchaseProgressReward = row.PurchaseReward;
}

} // namespace Game::Level
