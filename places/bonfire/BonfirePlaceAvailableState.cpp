/*
 * Makes a seat ready for new guests and has the yard check its waiting ones.
 */
#include "places/bonfire/BonfirePlaceAvailableState.h"

#include "flow/GameManager.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfirePlaceController.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

void BonfirePlaceAvailableState::Initialize() {
    BonfirePlaceUpdateState::Initialize();
    if (ItemBonfirePlaceController* pad = _bonfirePlace->Item) {
        pad->UnitCount = 0;
        if (ItemBonfirePlaceView* view = pad->View.Get()) view->SetVisual(ItemBonfirePlaceView::Available);
    }
    // Comes after the reset, so a guest sent during this check finds the count at 0 and the pad
    // showing as available.
    if (BonfireController* yard = _gameManager->Bonfire) yard->CheckIfCustomerCanProceedPool();
}

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
