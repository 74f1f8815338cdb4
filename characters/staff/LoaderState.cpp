/*
 * Decides when a loader may be offered: a canteen waiter needs its canteen bought, and the
 * loader's number must fit the level its area has reached.
 */
#include "characters/staff/LoaderState.h"

#include <vector>

#include "data/model/GameModel.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"
#include "places/canteen/CanteenController.h"
#include "places/common/LoaderController.h"

namespace Game::Level::Loader::LoaderStates {

Injection::InjectFieldList LoaderState::InjectFields() const {
    return Injection::Inject<&LoaderState::_loader>(Staff::WorkerState::InjectFields());
}

// Canteen waiters and other loaders count their numbers from different bases.
int LoaderState::Base() const {
    return _loader->Model->IsCanteenWriter ? CanteenWaiterBase : LoaderBase;
}

bool LoaderState::IsReady() const {
    const LoaderModel& model = *_loader->Model;
    if (model.IsCanteenWriter &&
        (_gameManager->Canteen == nullptr || !_gameManager->Canteen->Model->IsPurchased))
        return false;
    const std::vector<LoaderController*> hired = _gameManager->FindPurchasedLoaderByArea(model.Area);
    if (hired.empty()) return model.Number == Base();
    // The number follows the level of the first hired loader, not how many are hired: at level 2
    // only number 2 + Base() is ready.
    return model.Number == hired.front()->Model->Lvl + Base();
}

bool LoaderState::IsPurchasable(const AreaController* area, int stars) const {
    return IsReady() && IsPurchasableIn(*_loader, *_loader->Model, area, stars);
}

} // namespace Game::Level::Loader::LoaderStates
