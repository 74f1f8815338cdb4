/*
 * Builds the reception's model from its config row and the level rows chosen by that row's level
 * config and prestige.
 */
#include "places/common/ReceptionModel.h"

#include <utility>

namespace Game::Level {

ReceptionModel::ReceptionModel(std::string id, int lvl, EntityType type,
                               const ::Game::Config::l_ReceptionConfig& row)
    : EntityModel(std::move(id), lvl, type), UnitProceedTime(static_cast<float>(row.UnitProceedTime)),
      Lvls(::Game::Config::l_ReceptionLvlConfig::Levels(row.ReceptionLvlConfig, row.PrestigeLv)) {
    // Stays last: GetUpdatedValues looks its rows up in Lvls, which the initialiser list has
    // filled by now.
    UpdateModel();
}

void ReceptionModel::GetUpdatedValues() {
    // The two lookups stand apart: with no row for LvlNext the upgrade values keep what they held,
    // while the receptionist count still follows the current level.
    if (const auto* next = LevelRow(Lvls, LvlNext)) {
        TargetUpdateProgress = next->TargetUpdateProgress;
        PriceUpdate = next->PriceUpdate;
        _PreArea = next->PreArea;
        _PreRoom = next->PreRoom;
        _PreReset = next->PreRest;
        _PreCleaner = next->PreCleaner;
        _PreLoader = next->PreLoader;
    }
    if (const auto* current = LevelRow(Lvls, Lvl)) ReceptionistCount = current->ReceptionistCount;
}

} // namespace Game::Level
