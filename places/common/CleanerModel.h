#pragma once

#include <string>
#include <vector>

#include "data/tables/l_CleanerConfig.h"
#include "data/tables/l_CleanerLvlConfig.h"
#include "places/common/EntityModel.h"

namespace Game::Config {
class GameConfig;
}

namespace Game::Level {

// The model of a cleaner-type worker: which kind of used pad it cleans, how fast. While the
// cleaner booster runs its speed grows and its cleaning time shrinks by the booster's share
// (the services hub calls UpdateModel when the booster starts and ends).
class CleanerModel : public EntityModel {
public:
    // Never shorter than this, however strong the booster.
    static constexpr float MinCleaningTime = 0.5f;

    CleanerModel() = default;
    // The config gives the booster's share; without one the booster changes nothing.
    CleanerModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_CleanerConfig& row,
                 const ::Game::Config::GameConfig* config);

    float CleaningTime = 0.0f;
    bool IsNormalCleaner = false;
    bool IsHorseParkCleaner = false;
    bool IsBonfireCleaner = false;
    float Speed = 0.0f;
    std::vector<const ::Game::Config::l_CleanerLvlConfig*> Lvls;

    int GetLvlLength() const override { return static_cast<int>(Lvls.size()); }
    void GetUpdatedValues() override;

private:
    void ApplyBooster();

    const ::Game::Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level
