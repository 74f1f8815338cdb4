/*
 * Takes the hall's purchase data and purchase reward from its table row, with no fee of its own.
 */
#include "places/common/CanteenModel.h"

#include <utility>

namespace Game::Level {

CanteenModel::CanteenModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
    PurchaseProgressReward = row.PurchaseReward;
}

} // namespace Game::Level
