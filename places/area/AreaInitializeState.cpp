/*
 * Chooses where an area starts and hands over to that state at once, so it subscribes to nothing.
 */
#include "places/area/AreaInitializeState.h"

#include <memory>

#include "data/model/GameModel.h"
#include "flow/GameManager.h"
#include "places/area/AreaController.h"
#include "places/area/AreaPurchasedState.h"
#include "places/area/AreaReadyToPurchaseState.h"
#include "places/area/AreaWaitForLevelState.h"

namespace Game::Level::Area {

void AreaInitializeState::Initialize() {
    const AreaModel& model = *_area->Model;
    // Tested first because IsReady looks only at the previous area and the level, and would let a
    // bought area be offered again.
    if (model.IsPurchased) {
        _area->SwitchToState(std::make_unique<AreaPurchasedState>());
    } else if (IsReady(_gameManager->Model->LoadLvl(0), model.TargetPurchaseValue)) {
        _area->SwitchToState(std::make_unique<AreaReadyToPurchaseState>());
    } else {
        _area->SwitchToState(std::make_unique<AreaWaitForLevelState>());
    }
}

} // namespace Game::Level::Area
