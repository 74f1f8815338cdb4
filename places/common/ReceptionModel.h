#pragma once

#include <string>
#include <vector>

#include "data/tables/l_ReceptionConfig.h"
#include "data/tables/l_ReceptionLvlConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The reception: always bought, no purchase price; its level rows give the receptionists
// and the next upgrade's price, target and prerequisites.
class ReceptionModel : public EntityModel {
public:
    ReceptionModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_ReceptionConfig& row);

    int ReceptionistCount = 0;
    // Seconds one check-in takes.
    float UnitProceedTime = 0.0f;
    std::vector<const ::Game::Config::l_ReceptionLvlConfig*> Lvls;
    // Desks in use.
    int ItemsToShow = 1;

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }
    void GetUpdatedValues() override;
};

} // namespace Game::Level
