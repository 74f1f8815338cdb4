#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The bonfire yard: what one guest's stay earns. No level rows.
class BonfireModel : public EntityModel {
public:
    BonfireModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);

    int StayFee = 0;
};

} // namespace Game::Level
