#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// A stationary waiter (bartender, stable waiter), hired like a place. No level rows.
class WaiterStaticModel : public EntityModel {
public:
    WaiterStaticModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);
};

} // namespace Game::Level
