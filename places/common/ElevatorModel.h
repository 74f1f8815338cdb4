#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The elevator to the next hotel: offered once the hotel reaches the level cap (its target).
class ElevatorModel : public EntityModel {
public:
    ElevatorModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row,
                  int nextHotel, int targetValue);

    int NextHotel = 0;
};

} // namespace Game::Level
