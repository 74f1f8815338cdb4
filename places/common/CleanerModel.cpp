/*
 * Derives a cleaner's values from its level rows. The first row supplies the conditions for
 * hiring, the current level's row the speed and cleaning time, and the next level's row the
 * upgrade's price, target and prerequisites. An active booster is then applied on top of the
 * current values.
 */
#include "places/common/CleanerModel.h"

#include <utility>

#include "data/config/GameConfig.h"
#include "data/tables/FieldConversion.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

namespace {
// A cell that does not parse as a number counts as 0.
float DecimalOrZero(const std::string& text) {
    float value = 0.0f;
    return ::Game::Config::TryParseTableFloat(text, value) ? value : 0.0f;
}
} // namespace

CleanerModel::CleanerModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_CleanerConfig& row,
                           const ::Game::Config::GameConfig* config)
    : EntityModel(std::move(id), lvl, type), IsNormalCleaner(type == EntityType::Cleaner),
      IsHorseParkCleaner(type == EntityType::HorseParkWaiter), IsBonfireCleaner(type == EntityType::BonfireWaiter),
      Lvls(::Game::Config::l_CleanerLvlConfig::Levels(row.CleanerLvlConfig, row.PrestigeLv)), _config(config) {
    PricePurchase = row.PricePurchase;
    Area = row.Area;
    // Without level rows the hiring target and prerequisites keep their defaults.
    if (const auto* first = LevelRow(Lvls, 0)) {
        TargetPurchaseValue = first->TargetUpdateProgress;
        _PurchPreArea = first->PreArea;
        _PurchPreRoom = first->PreRoom;
        _PurchPreReset = first->PreRest;
        _PurchPreReception = first->PreReception;
        _PurchPreLoader = first->PreLoader;
        _PurchPreCleaner = first->PreCleaner;
    }
    UpdateModel();
}

// If there is no next row, the price, target and prerequisites keep their earlier values. Speed
// and time are read afresh from the current row before the booster is applied, so repeated updates
// do not stack it.
void CleanerModel::GetUpdatedValues() {
    if (const auto* next = LevelRow(Lvls, LvlNext)) {
        TargetUpdateProgress = next->TargetUpdateProgress;
        PriceUpdate = next->PriceUpdate;
    }
    if (const auto* current = LevelRow(Lvls, Lvl)) {
        Speed = DecimalOrZero(current->Speed);
        CleaningTime = DecimalOrZero(current->CleaningTime);
    }
    ApplyBooster();
    if (const auto* next = LevelRow(Lvls, LvlNext)) {
        _PreArea = next->PreArea;
        _PreRoom = next->PreRoom;
        _PreReset = next->PreRest;
        _PreReception = next->PreReception;
        _PreLoader = next->PreLoader;
        _PreCleaner = next->PreCleaner;
    }
}

// Does nothing without a config. With an addition of 50 the share is 0.5: a speed of 2 becomes 3
// and a cleaning time of 4 becomes 2, though never less than MinCleaningTime.
void CleanerModel::ApplyBooster() {
    if (!LoadResourceController::IsChickenBloodIng || !_config) return;
    const float share = static_cast<float>(_config->ChickenBloodAddition) / 100.0f;
    Speed = Speed + Speed * share;
    CleaningTime = CleaningTime - share * CleaningTime;
    if (CleaningTime < MinCleaningTime) CleaningTime = MinCleaningTime;
}

} // namespace Game::Level
