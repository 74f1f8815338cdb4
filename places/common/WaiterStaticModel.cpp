/*
 * Builds the model from its config row, taking the purchase data through the base's shared reader.
 */
#include "places/common/WaiterStaticModel.h"

#include <utility>

namespace Game::Level {

WaiterStaticModel::WaiterStaticModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
}

} // namespace Game::Level
