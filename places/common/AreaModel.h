#pragma once

#include <string>

#include "data/tables/l_AreaConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// An area of the hotel: the hotel level it waits for, its price and the goods it asks for
// (`purchase`, copies of its group's purchase rows). No level rows.
class AreaModel : public EntityModel {
public:
    AreaModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_AreaConfig& row);
};

} // namespace Game::Level
