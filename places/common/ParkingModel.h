#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The horse parking: its fee and the seconds one guest's horse takes at the desk. No level rows.
class ParkingModel : public EntityModel {
public:
    ParkingModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);

    float UnitProceedTime = 0.0f;
    int ParkingFee = 0;
};

} // namespace Game::Level
