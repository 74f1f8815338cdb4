#pragma once

#include <string>

#include "data/tables/l_SpecialConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The VIP guest: what its stay pays and its price.
class VipCustmerModel : public EntityModel {
public:
    VipCustmerModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_SpecialConfig& row);

    int Fee = 0;
};

} // namespace Game::Level
