#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The horse park: what one guest's ride earns. No level rows.
class HorseParkModel : public EntityModel {
public:
    HorseParkModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);

    int StayFee = 0;
};

} // namespace Game::Level
