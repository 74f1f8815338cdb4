#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// A horse stall of the horse park. No level rows.
class HorseMewsModel : public EntityModel {
public:
    HorseMewsModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);
};

} // namespace Game::Level
