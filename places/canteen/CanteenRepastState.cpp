/*
 * Adapts a single canteen table to the shared venue states. The accessors forward to the injected
 * table controller, and the switches replace the controller's current state with a new one.
 */
#include "places/canteen/CanteenRepastState.h"

#include <memory>

#include "places/canteen/CanteenRepastAvailableState.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastHiddenState.h"
#include "places/canteen/CanteenRepastReadyToPurchaseState.h"
#include "places/canteen/CanteenRepastView.h"

namespace Game::Level::Canteen::CanteenRepastStates {

Injection::InjectFieldList CanteenRepastState::InjectFields() const {
    return Injection::Inject<&CanteenRepastState::_canteenRepast>(VenueState::InjectFields());
}

// Like the accessors below, dereferences the injected table, so it may be called only after
// injection.
EntityController& CanteenRepastState::Venue() const {
    return *_canteenRepast;
}
EntityModel& CanteenRepastState::VenueModel() const {
    return *_canteenRepast->Model;
}
// Needs a table built from a view; an unbuilt one has none to return.
PlaceView& CanteenRepastState::VenuePlace() const {
    return *_canteenRepast->View;
}
ItemController* CanteenRepastState::VenueBuyPad() const {
    return _canteenRepast->ItemBuyUpdate();
}

void CanteenRepastState::SwitchToHidden() {
    _canteenRepast->SwitchToState(std::make_unique<CanteenRepastHiddenState>());
}
void CanteenRepastState::SwitchToReadyToPurchase() {
    _canteenRepast->SwitchToState(std::make_unique<CanteenRepastReadyToPurchaseState>());
}
// A working table starts out free, so its available state can call a guest at once.
void CanteenRepastState::SwitchToWorking() {
    _canteenRepast->SwitchToState(std::make_unique<CanteenRepastAvailableState>());
}

} // namespace Game::Level::Canteen::CanteenRepastStates
