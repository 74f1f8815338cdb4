/*
 * Connects the shared venue states to the canteen hall: the accessors hand them the hall's model,
 * view and buy pad through the injected controller, and the switches replace the hall's current
 * state. The controller pointer is null until injection has run, so none of these may be called
 * before that.
 */
#include "places/canteen/CanteenState.h"

#include <memory>

#include "places/canteen/CanteenController.h"
#include "places/canteen/CanteenHiddenState.h"
#include "places/canteen/CanteenPurchaseState.h"
#include "places/canteen/CanteenReadyToPurchaseState.h"
#include "places/canteen/CanteenView.h"

namespace Game::Level::Canteen::CanteenStates {

Injection::InjectFieldList CanteenState::InjectFields() const {
    return Injection::Inject<&CanteenState::_canteen>(VenueState::InjectFields());
}

EntityController& CanteenState::Venue() const {
    return *_canteen;
}
EntityModel& CanteenState::VenueModel() const {
    return *_canteen->Model;
}
PlaceView& CanteenState::VenuePlace() const {
    return *_canteen->View;
}
VenueView* CanteenState::VenueWalls() const {
    return _canteen->View.Get();
}
ItemController* CanteenState::VenueBuyPad() const {
    return _canteen->ItemBuyUpdate();
}

void CanteenState::SwitchToHidden() {
    _canteen->SwitchToState(std::make_unique<CanteenHiddenState>());
}
void CanteenState::SwitchToReadyToPurchase() {
    _canteen->SwitchToState(std::make_unique<CanteenReadyToPurchaseState>());
}
// Working means CanteenPurchaseState here; as in the other switches, the controller receives
// ownership of a freshly made state.
void CanteenState::SwitchToWorking() {
    _canteen->SwitchToState(std::make_unique<CanteenPurchaseState>());
}

} // namespace Game::Level::Canteen::CanteenStates
