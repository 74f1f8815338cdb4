/*
 * Compares progress the caller passes in against targets, where reaching the target exactly is
 * enough. Only the purchase rule looks further, at the services hub's guide state.
 */
#include "places/common/EntityUpdatableController.h"

#include "services/LoadResourceController.h"

namespace Game::Level {

bool EntityUpdatableController::IsPurchasable(bool isAreaPurchased, int currentValue, int targetValue) const {
    const bool offered = isAreaPurchased && currentValue >= targetValue;
    if (!offered) return false;
    // With value 5 and target 5 in a bought area, another hotel returns true below, while hotel 1
    // under the guide depends on IsHasGuid(2).
    if (LoadResourceController::IsGuidPattern && LoadResourceController::OpeningHotel == 1)
        return LoadResourceController::GetInstance().IsHasGuid(GuideStepBeforeOffers);
    return true;
}

bool EntityUpdatableController::IsUpdatable(bool isMaxed, int currentProgress, int targetProgress) const {
    return !isMaxed && currentProgress >= targetProgress;
}

bool EntityUpdatableController::IsReceptionUpdatable(bool isMaxed, int currentProgress, int targetProgress,
                                                     int currentCleanerLvl, int targetCleanerLvl) const {
    return !isMaxed && currentCleanerLvl >= targetCleanerLvl && currentProgress >= targetProgress;
}

} // namespace Game::Level
