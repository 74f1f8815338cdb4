/*
 * Builds the model from its config row by copying the fee and the purchase price directly; id,
 * level and type go to the base.
 */
#include "places/common/VipCustmerModel.h"

#include <utility>

namespace Game::Level {

VipCustmerModel::VipCustmerModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    Fee = row.Fee;
    PricePurchase = row.PricePurchase;
}

} // namespace Game::Level
