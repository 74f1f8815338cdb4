/*
 * Fills the model from a special row, then puts the caller's target over the row's.
 */
#include "places/common/ElevatorModel.h"

#include <utility>

namespace Game::Level {

ElevatorModel::ElevatorModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row,
                             int nextHotel, int targetValue)
    : EntityModel(std::move(id), lvl, type), NextHotel(nextHotel) {
    ReadSpecialPurchase(row);
    // Has to follow ReadSpecialPurchase, which writes the row's target into this same field.
    TargetPurchaseValue = targetValue;
}

} // namespace Game::Level
