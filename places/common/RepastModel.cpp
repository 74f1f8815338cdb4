/*
 * Fills a repast place's model from its l_SpecialConfig row: the purchase fields first, then the
 * number.
 */
#include "places/common/RepastModel.h"

#include <utility>

namespace Game::Level {

RepastModel::RepastModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
    Number = row.Number;
}

} // namespace Game::Level
