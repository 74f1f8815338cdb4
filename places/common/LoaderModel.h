#pragma once

#include <string>
#include <vector>

#include "data/tables/l_LoaderConfig.h"
#include "data/tables/l_LoaderLvlConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Level {

// The model of a loader-type worker (a goods loader or the canteen waiter): how fast it
// walks and how many goods it carries at its level.
class LoaderModel : public EntityModel {
public:
    LoaderModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_LoaderConfig& row);

    bool IsCanteenWriter = false;
    float Speed = 0.0f;
    int InventoryMax = 0;
    std::vector<const ::Game::Config::l_LoaderLvlConfig*> Lvls;

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }
    void GetUpdatedValues() override;
};

} // namespace Game::Level
