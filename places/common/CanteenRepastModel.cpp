/*
 * Takes a table's purchase data, its number and the fee for one meal from its table row.
 */
#include "places/common/CanteenRepastModel.h"

#include <utility>

namespace Game::Level {

CanteenRepastModel::CanteenRepastModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
    Number = row.Number;
    RepastFee = row.Fee;
}

} // namespace Game::Level
