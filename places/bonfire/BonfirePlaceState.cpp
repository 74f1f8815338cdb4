/*
 * Lets the shared venue states work on a bonfire seat without knowing its types. The accessors
 * hand out the seat, its model, view and buy pad, and the switch methods turn the shared steps
 * into the seat's own states. All of them go through _bonfirePlace, so they need the injection to
 * have run.
 */
#include "places/bonfire/BonfirePlaceState.h"

#include <memory>

#include "places/bonfire/BonfirePlaceAvailableState.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfirePlaceHiddenState.h"
#include "places/bonfire/BonfirePlaceReadyToPurchaseState.h"
#include "places/bonfire/BonfirePlaceView.h"

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

Injection::InjectFieldList BonfirePlaceState::InjectFields() const {
    return Injection::Inject<&BonfirePlaceState::_bonfirePlace>(VenueState::InjectFields());
}

EntityController& BonfirePlaceState::Venue() const {
    return *_bonfirePlace;
}
EntityModel& BonfirePlaceState::VenueModel() const {
    return *_bonfirePlace->Model;
}
PlaceView& BonfirePlaceState::VenuePlace() const {
    return *_bonfirePlace->View;
}
// Returned as a pointer, unlike the others, so a missing pad reaches the caller as null.
ItemController* BonfirePlaceState::VenueBuyPad() const {
    return _bonfirePlace->ItemBuyUpdate();
}

void BonfirePlaceState::SwitchToHidden() {
    _bonfirePlace->SwitchToState(std::make_unique<BonfirePlaceHiddenState>());
}
void BonfirePlaceState::SwitchToReadyToPurchase() {
    _bonfirePlace->SwitchToState(std::make_unique<BonfirePlaceReadyToPurchaseState>());
}
// A seat starts work empty, in the state that asks the yard for guests.
void BonfirePlaceState::SwitchToWorking() {
    _bonfirePlace->SwitchToState(std::make_unique<BonfirePlaceAvailableState>());
}

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
