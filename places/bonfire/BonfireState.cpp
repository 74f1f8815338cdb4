/*
 * Adapts the bonfire yard to the shared venue states. Those states reach the yard's model, view
 * and pad through the accessors here, and move it on through the three switches, each of which
 * hands the controller a new state object.
 */
#include "places/bonfire/BonfireState.h"

#include <memory>

#include "data/config/GameConfig.h"
#include "places/bonfire/BonfireController.h"
#include "places/bonfire/BonfireHiddenState.h"
#include "places/bonfire/BonfirePurchasedState.h"
#include "places/bonfire/BonfireReadyToPurchaseState.h"
#include "places/bonfire/BonfireView.h"

namespace Game::Level::Bonfire::BonfireStates {

Injection::InjectFieldList BonfireState::InjectFields() const {
    // Extends the parent's list, so the fields VenueState injects are kept.
    return Injection::Inject<&BonfireState::_bonfire, &BonfireState::_gameConfig>(VenueState::InjectFields());
}

EntityController& BonfireState::Venue() const {
    return *_bonfire;
}
EntityModel& BonfireState::VenueModel() const {
    return *_bonfire->Model;
}
PlaceView& BonfireState::VenuePlace() const {
    return *_bonfire->View;
}
VenueView* BonfireState::VenueWalls() const {
    return _bonfire->View.Get();
}
ItemController* BonfireState::VenueBuyPad() const {
    return _bonfire->ItemBuyUpdate();
}

void BonfireState::SwitchToHidden() {
    _bonfire->SwitchToState(std::make_unique<BonfireHiddenState>());
}
void BonfireState::SwitchToReadyToPurchase() {
    _bonfire->SwitchToState(std::make_unique<BonfireReadyToPurchaseState>());
}
void BonfireState::SwitchToWorking() {
    // For the yard, working means bought, so this leads straight to the purchased state.
    _bonfire->SwitchToState(std::make_unique<BonfirePurchasedState>());
}

} // namespace Game::Level::Bonfire::BonfireStates
