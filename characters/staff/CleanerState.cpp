/*
 * Gives the cleaner states their shared rules: whether the venue is open, whether the cleaner may
 * be offered and which pad it should clean. The two venue flags of the model steer both the
 * readiness test and the search, horse park first, with ordinary rooms as the fallback.
 * FindUsedItem ties the search to movement by switching to the walk when a pad is found.
 */
#include "characters/staff/CleanerState.h"

#include <memory>

#include "characters/staff/CleanerWalkToItemState.h"
#include "data/model/GameModel.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/area/AreaController.h"
#include "places/bonfire/BonfireController.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/horse/HorseParkController.h"

namespace Game::Level::Cleaner::CleanerState {

// Extends the base list; without the base call the fields that WorkerState injects would be lost.
Injection::InjectFieldList CleanerState::InjectFields() const {
    return Injection::Inject<&CleanerState::_cleaner>(Staff::WorkerState::InjectFields());
}

bool CleanerState::IsReady() const {
    const CleanerModel& model = *_cleaner->Model;
    if (model.IsHorseParkCleaner)
        return _gameManager->HorsePark != nullptr && _gameManager->HorsePark->Model->IsPurchased;
    if (model.IsBonfireCleaner)
        return _gameManager->Bonfire != nullptr && _gameManager->Bonfire->Model->IsPurchased;
    return true;
}

bool CleanerState::IsPurchasable(const AreaController* area, int stars) const {
    return IsPurchasableIn(*_cleaner, *_cleaner->Model, area, stars) && IsReady();
}

ItemController* CleanerState::FindWork() const {
    const CleanerModel& model = *_cleaner->Model;
    const ItemType target = _cleaner->View->TargetItem();
    if (model.IsHorseParkCleaner) return _gameManager->FindUsedHorseMewsItem(model.Area, target);
    if (model.IsBonfireCleaner) return _gameManager->FindUsedBonfirePlaceItem(model.Area, target);
    return _gameManager->FindUsedItem(model.Area, target);
}

// The argument is ignored, so event handler and direct call with null behave alike. When no pad is
// found the current state simply goes on.
void CleanerState::FindUsedItem(ItemController*) {
    if (ItemController* work = FindWork()) _cleaner->SwitchToState(std::make_unique<CleanerWalkToItemState>(work));
}

} // namespace Game::Level::Cleaner::CleanerState
