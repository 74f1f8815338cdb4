/*
 * Copies a toilet's config row into its model; the row gives all values except the id, level,
 * type, visual index and camera sign, which the caller passes.
 */
#include "places/common/ToiletModel.h"

#include <utility>

namespace Game::Level {

ToiletModel::ToiletModel(std::string id, int lvl, EntityType type, const ::Game::Config::l_RestConfig& row,
                         int visualIndex, int cameraAngleSign)
    : EntityModel(std::move(id), lvl, type), VisualIndex(visualIndex),
      StayDuration(static_cast<float>(row.StayDuration)), StayFee(row.StayFee),
      MustPurchaseCleaner(row.MustPurchaseCleaner), CameraAngleSign(cameraAngleSign) {
    // These fields belong to EntityModel, so they can only be assigned here, after the base is
    // built, and they are set before UpdateModel runs.
    PricePurchase = row.PricePurchase;
    TargetPurchaseValue = row.TargetPurchaseProgress;
    PurchaseProgressReward = row.PurchaseReward;
    Area = row.Area;
    _PurchPreRoom = row.PreRoom;
    _PurchPreCleaner = row.PreCleaner;
    _PurchPreLoader = row.PreLoader;
    UpdateModel();
}

} // namespace Game::Level
