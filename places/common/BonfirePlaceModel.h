#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// A bonfire seat: a guest stays StaySingleDuration seconds, the seat's turn takes StayDuration. No level rows.
class BonfirePlaceModel : public EntityModel {
public:
    BonfirePlaceModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);

    float StaySingleDuration = 5.0f;
    float StayDuration = 2.0f;
};

} // namespace Game::Level
