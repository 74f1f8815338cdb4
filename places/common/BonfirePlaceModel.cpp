/*
 * Takes a seat's purchase data and number from its row; both stay durations keep their in-class
 * defaults.
 */
#include "places/common/BonfirePlaceModel.h"

#include <utility>

namespace Game::Level {

BonfirePlaceModel::BonfirePlaceModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row)
    : EntityModel(std::move(id), lvl, type) {
    ReadSpecialPurchase(row);
    Number = row.Number;
}

} // namespace Game::Level
