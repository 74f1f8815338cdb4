/*
 * Builds the parking's model straight from one config row: purchase data, fee, seconds per guest
 * and purchase reward.
 */
#include "places/common/ParkingModel.h"

#include <utility>

namespace Game::Level {

ParkingModel::ParkingModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
    ParkingFee = row.Fee;
    UnitProceedTime = static_cast<float>(row.UnitProceedTime);
    PurchaseProgressReward = row.PurchaseReward;
}

} // namespace Game::Level
