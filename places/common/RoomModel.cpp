/*
 * Builds a guest room's model from its config row and level rows, then refreshes the values that
 * depend on the level.
 */
#include "places/common/RoomModel.h"

#include <utility>

namespace Game::Level {

RoomModel::RoomModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_RoomConfig& row,
                     int visualIndex, int cameraAngleSign)
    : EntityModel(std::move(id), lvl, type), CameraAngleSign(cameraAngleSign), VisualIndex(visualIndex),
      Lvls(::Game::Config::l_RoomLvlConfig::Levels(row.RoomLvlConfig, row.PrestigeLv)) {
    Area = row.Area;
    Number = row.Number;
    StayDuration = static_cast<float>(row.StayDuration);
    PricePurchase = row.PricePurchase;
    // Row 0 describes the purchase itself: its TargetUpdateProgress and PurchaseReward become the
    // purchase target and reward. Without level rows both keep their defaults.
    if (const auto* first = LevelRow(Lvls, 0)) {
        TargetPurchaseValue = first->TargetUpdateProgress;
        PurchaseProgressReward = first->PurchaseReward;
    }
    UpdateModel();
}

void RoomModel::GetUpdatedValues() {
    // The same columns in the LvlNext row describe the next upgrade, while the fees come from the
    // current level's row. A missing row leaves its group of values unchanged.
    if (const auto* next = LevelRow(Lvls, LvlNext)) {
        TargetUpdateProgress = next->TargetUpdateProgress;
        PriceUpdate = next->PriceUpdate;
        StarReward = next->PurchaseReward;
        AdsReward = next->AdsReward;
        Consume = next->Consume;
    }
    if (const auto* current = LevelRow(Lvls, Lvl)) {
        StayFee = current->StayFee;
        EntranceFee = current->EntranceFee;
    }
}

} // namespace Game::Level
