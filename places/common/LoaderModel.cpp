/*
 * Fills a loader's model from its config row and its list of level rows. Hiring terms and fixed
 * data are copied once in the constructor; GetUpdatedValues takes the upgrade terms from the next
 * level's row and the speed and capacity from the current one's.
 */
#include "places/common/LoaderModel.h"

#include <algorithm>
#include <utility>

#include "data/tables/FieldConversion.h"

namespace Game::Level {

LoaderModel::LoaderModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_LoaderConfig& row)
    : EntityModel(std::move(id), lvl, type), IsCanteenWriter(type == EntityType::CanteenWaiter),
      Lvls(::Game::Config::l_LoaderLvlConfig::Levels(row.LoaderLvlConfig, row.PrestigeLv)) {
    PricePurchase = row.PricePurchase;
    Area = row.Area;
    Number = row.Number;
    // The first level's row also supplies the terms for hiring; without it these fields keep their
    // defaults.
    if (const auto* first = LevelRow(Lvls, 0)) {
        TargetPurchaseValue = first->TargetUpdateProgress;
        _PurchPreArea = first->PreArea;
        _PurchPreRoom = first->PreRoom;
        _PurchPreReset = first->PreRest;
        _PurchPreSpecial = first->PreSpecial;
        _PurchPreReception = first->PreRecetion;
        _PurchPreCleaner = first->PreCleaner;
    }
    // Comes last, once the level list and the fixed fields are in place.
    UpdateModel();
}

void LoaderModel::GetUpdatedValues() {
    // The next level is always a row of the list: the last one at most, level 0 when the
    // list has a single row.
    const int count = static_cast<int>(Lvls.size());
    // With four rows a next level of 4 becomes 3; with one row it becomes 0.
    LvlNext = count > 1 ? std::min(LvlNext, count - 1) : 0;
    if (const auto* next = LevelRow(Lvls, LvlNext)) {
        TargetUpdateProgress = next->TargetUpdateProgress;
        PriceUpdate = next->PriceUpdate;
        _PreArea = next->PreArea;
        _PreRoom = next->PreRoom;
        _PreReset = next->PreRest;
        _PreSpecial = next->PreSpecial;
        _PreReception = next->PreRecetion;
        _PreCleaner = next->PreCleaner;
    }
    if (const auto* current = LevelRow(Lvls, Lvl)) {
        float speed = 0.0f;
        // Text that does not parse gives speed 0, not the previous level's speed.
        Speed = ::Game::Config::TryParseTableFloat(current->Speed, speed) ? speed : 0.0f;
        InventoryMax = current->InventoryMax;
    }
}

} // namespace Game::Level
