#pragma once

#include <string>
#include <vector>

#include "data/config/EntityType.h"
#include "data/tables/l_PurchaseConfig.h"
#include "framework/core/Observable.h"

namespace Game::Config {
class l_SpecialConfig;
}

namespace Game::Level {

// The observable state of a place or hireable worker: what it is, where it stands, whether
// it is bought, its prices, its build-star targets and rewards, and the ids of the table
// rows that must be satisfied before it may be bought (_PurchPre...) or upgraded (_Pre...),
// 0 for none. The models of each kind of place derive from it and fill it from their rows;
// the controller loads the saved values after construction, the model itself reads or
// writes nothing saved.
class EntityModel : public ::Core::Observable {
public:
    using EntityType = ::Game::Config::EntityType;

    EntityModel() = default;
    EntityModel(std::string id, int lvl, EntityType type);
    ~EntityModel() override = default;

    EntityType Type = EntityType::None;
    std::string ID;
    int Cash = 0;
    int Lvl = 0;
    int LvlNext = 0;
    bool IsPurchased = false;
    bool IsMaxed = false;
    bool IsLocked = false;
    int PricePurchase = 0;
    int PriceUpdate = 0;
    // An area's goods to deliver: copies of its purchase rows, so counting a delivery down
    // never touches the loaded table (areas only; empty for every other kind).
    std::vector<::Game::Config::l_PurchaseConfig> purchase;
    int Area = 0;
    int Number = 0;
    int TargetPurchaseValue = 0;
    int TargetUpdateProgress = 0;
    int TargetUpdateCleanerLvl = 0;

    int _PurchPreArea = 0;
    int _PurchPreRoom = 0;
    int _PurchPreReset = 0;
    int _PurchPreLoader = 0;
    int _PurchPreCleaner = 0;
    int _PurchPreReception = 0;
    int _PurchPreSpecial = 0;

    int _PreArea = 0;
    int _PreRoom = 0;
    int _PreReset = 0;
    int _PreLoader = 0;
    int _PreCleaner = 0;
    int _PreReception = 0;
    int _PreSpecial = 0;

    int PurchaseProgressReward = 0;
    int UpdateProgressReward = 0;
    int StarReward = 0;

    // Number of level rows; 0 for kinds without a level table.
    virtual int GetLvlLength() const { return 0; }
    // Points LvlNext at the next level (or, at the last one, back at Lvl with IsMaxed set),
    // then copies the level values. A level outside the rows (an edited or stale save) is
    // brought to the nearest row first, with a warning, so no level row is read out of range.
    virtual void UpdateModel();
    // Copies the level-dependent values from the level rows; nothing for kinds without them.
    virtual void GetUpdatedValues() {}

protected:
    // Area, price, target and the three purchase prerequisites of an l_SpecialConfig row,
    // the columns every special place and stationary worker reads alike.
    void ReadSpecialPurchase(const ::Game::Config::l_SpecialConfig& row);
    // Brings Lvl inside 0 .. GetLvlLength() - 1 (inside 0 .. when there are no rows).
    void ClampLevelToRows();
};

// The row of a level, or null when the list does not reach it.
template <class Row> const Row* LevelRow(const std::vector<const Row*>& levels, int level) {
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(level)];
}

} // namespace Game::Level
