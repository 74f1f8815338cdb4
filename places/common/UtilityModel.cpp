/*
 * Builds a model from its special config row whose purchase price is fixed at 0.
 */
#include "places/common/UtilityModel.h"

#include <utility>

namespace Game::Level {

UtilityModel::UtilityModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
    // Set after the row is read, so the price stays 0 whatever the row holds.
    PricePurchase = 0;
}

} // namespace Game::Level
