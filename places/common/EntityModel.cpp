/*
 * Settles a model's level against its level rows and copies the purchase columns of a special row.
 * UpdateModel depends on its order: the level is clamped first, LvlNext is derived from it, and
 * only then does GetUpdatedValues run, so overrides see both levels already settled.
 */
#include "places/common/EntityModel.h"

#include <utility>

#include "data/tables/l_SpecialConfig.h"
#include "engine/core/Log.h"

namespace Game::Level {

EntityModel::EntityModel(std::string id, int lvl, EntityType type) : Type(type), ID(std::move(id)), Lvl(lvl) {}

void EntityModel::UpdateModel() {
    ClampLevelToRows();
    LvlNext = Lvl + 1;
    // With 5 rows, Lvl 3 gives LvlNext 4; Lvl 4 gives 5, so the model is maxed and LvlNext returns
    // to 4. A kind without rows is maxed at once.
    if (LvlNext >= GetLvlLength()) {
        IsMaxed = true;
        LvlNext = Lvl;
    }
    GetUpdatedValues();
}

void EntityModel::ClampLevelToRows() {
    const int length = GetLvlLength();
    int level = Lvl < 0 ? 0 : Lvl;
    // With 5 rows a saved level of 9 becomes 4; without rows there is no upper limit to apply.
    if (length > 0 && level >= length) level = length - 1;
    if (level == Lvl) return;
    Engine::Log::Warning("EntityModel: " + ID + " has level " + std::to_string(Lvl) + ", read as " +
                         std::to_string(level));
    Lvl = level;
}

void EntityModel::ReadSpecialPurchase(const ::Game::Config::l_SpecialConfig& row) {
    Area = row.Area;
    PricePurchase = row.PricePurchase;
    TargetPurchaseValue = row.TargetPurchaseProgress;
    _PurchPreSpecial = row.PreSpecial;
    _PurchPreRoom = row.PreRoom;
    _PurchPreCleaner = row.PreCleaner;
}

} // namespace Game::Level
