/*
 * Turns a vacated seat's pad to its used visual and starts the cleaning job on it. When that job
 * reports completion, its callback switches the seat to the available state.
 */
#include "places/bonfire/BonfirePlaceUsedState.h"

#include <memory>

#include "flow/GameManager.h"
#include "places/bonfire/BonfirePlaceAvailableState.h"
#include "places/bonfire/BonfirePlaceController.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

void BonfirePlaceUsedState::Initialize() {
    BonfirePlaceUpdateState::Initialize();
    ItemBonfirePlaceController* pad = _bonfirePlace->Item;
    if (!pad) return;
    if (ItemBonfirePlaceView* view = pad->View.Get()) view->SetVisual(ItemBonfirePlaceView::UsedState);
    // The callback captures the seat rather than this state, because the switch it makes replaces
    // this state.
    BonfirePlaceController* seat = _bonfirePlace;
    _cleaning.Start(*_gameManager, *_config, *pad, Config::EntityType::BonfireWaiter,
                    _gameManager->FindAvailableBonfirePlace() != nullptr,
                    [seat] { seat->SwitchToState(std::make_unique<BonfirePlaceAvailableState>()); });
}

void BonfirePlaceUsedState::Dispose() {
    _cleaning.Dispose();
}

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
