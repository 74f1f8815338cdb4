#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// A repast place built like a horse stall (no place creates one). No level rows.
class RepastModel : public EntityModel {
public:
    RepastModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);
};

} // namespace Game::Level
