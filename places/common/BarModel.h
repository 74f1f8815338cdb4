#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The bar: its fee and serving time (the defaults stand until the row is read). No level rows.
class BarModel : public EntityModel {
public:
    BarModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);

    float UnitProceedTime = 2.0f;
    int BarFee = 10;
};

} // namespace Game::Level
