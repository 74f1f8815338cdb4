#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// A canteen table: what a guest's meal there earns. No level rows.
class CanteenRepastModel : public EntityModel {
public:
    CanteenRepastModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);

    int RepastFee = 0;
};

} // namespace Game::Level
