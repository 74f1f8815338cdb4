#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The canteen hall. No level rows.
class CanteenModel : public EntityModel {
public:
    CanteenModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);
};

} // namespace Game::Level
