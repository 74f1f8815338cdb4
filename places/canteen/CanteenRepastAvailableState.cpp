/*
 * Resets a bought table for its next guest: it is marked free, its dishes are cleared and the
 * queue is asked for a guest.
 */
#include "places/canteen/CanteenRepastAvailableState.h"

#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/ItemRepastController.h"

namespace Game::Level::Canteen::CanteenRepastStates {

void CanteenRepastAvailableState::Initialize() {
    CanteenRepastUpdateState::Initialize();
    _canteenRepast->IsAvailable = true;
    if (ItemRepastController* pad = _canteenRepast->Item)
        if (ItemCanteenRepastView* dishes = pad->View.Get()) {
            dishes->SetVisual(0, 0);
            if (Engine::GameObject* dish = dishes->Canteen1Obj().Get()) dish->SetActive(false);
            if (Engine::GameObject* dish = dishes->Canteen2Obj().Get()) dish->SetActive(false);
        }
    // Must follow IsAvailable = true: a guest sent here clears that flag, and setting it
    // afterwards would mark a taken table as free.
    _canteenRepast->CheckIfCustomerCanProceedPool(*_gameManager);
}

} // namespace Game::Level::Canteen::CanteenRepastStates
