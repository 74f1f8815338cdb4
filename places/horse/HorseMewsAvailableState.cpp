/*
 * Frees the stall: after the set-up inherited from HorseMewsUpdateState it marks the stall
 * available, idles the horse if there is one and prompts the park.
 */
#include "places/horse/HorseMewsAvailableState.h"

#include "characters/common/UnitView.h"
#include "flow/GameManager.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseParkController.h"

namespace Game::Level::Horse::HorseMewsStates {

void HorseMewsAvailableState::Initialize() {
    HorseMewsUpdateState::Initialize();
    _horse->IsAvailable = true;
    if (const ItemHorseMewsView* pad = _horse->Item ? _horse->Item->View.Get() : nullptr)
        if (UnitView* horse = pad->HorseUnitView().Get()) horse->Idle();
    // Comes after IsAvailable is set, so the park's check already finds this stall free.
    if (HorseParkController* park = _gameManager->HorsePark) park->CheckIfCustomerCanProceedPool();
}

} // namespace Game::Level::Horse::HorseMewsStates
