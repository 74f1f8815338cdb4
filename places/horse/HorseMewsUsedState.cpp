/*
 * Takes a stall from the end of a ride to its next availability: the base look is applied, the
 * horse seated and the cleaning work started, whose callback switches the stall on.
 */
#include "places/horse/HorseMewsUsedState.h"

#include <memory>

#include "characters/common/UnitView.h"
#include "flow/GameManager.h"
#include "places/horse/HorseMewsAvailableState.h"
#include "places/horse/HorseMewsController.h"

namespace Game::Level::Horse::HorseMewsStates {

void HorseMewsUsedState::Initialize() {
    // The base state stands the horse up, so Sit has to come after this call.
    HorseMewsUpdateState::Initialize();
    ItemHorseMewsController* pad = _horse->Item;
    if (const ItemHorseMewsView* view = pad ? pad->View.Get() : nullptr)
        if (UnitView* horse = view->HorseUnitView().Get()) horse->Sit();
    if (!pad) return;
    // The callback captures the stall instead of this state, because it replaces the state.
    HorseMewsController* stall = _horse;
    _cleaning.Start(*_gameManager, *_config, *pad, Config::EntityType::HorseParkWaiter,
                    _gameManager->FindAvailableMews() != nullptr,
                    [stall] { stall->SwitchToState(std::make_unique<HorseMewsAvailableState>()); });
}

void HorseMewsUsedState::Dispose() {
    _cleaning.Dispose();
}

} // namespace Game::Level::Horse::HorseMewsStates
