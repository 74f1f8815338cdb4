#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The storeroom: never paid for; it opens once its area is bought and the stars reach its target.
class UtilityModel : public EntityModel {
public:
    UtilityModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);
};

} // namespace Game::Level
