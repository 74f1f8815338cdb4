/*
 * Connects the shared venue states to a stall: the accessors hand them its controller, model, view
 * and buy pad, and the three switches pick the stall's own state classes. They use _horse
 * unchecked, so they may be called only after injection.
 */
#include "places/horse/HorseMewsState.h"

#include <memory>

#include "places/horse/HorseMewsAvailableState.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsHiddenState.h"
#include "places/horse/HorseMewsReadyToPurchaseState.h"
#include "places/horse/HorseMewsView.h"

namespace Game::Level::Horse::HorseMewsStates {

// Passing the base list in keeps the fields VenueState asks for; listing _horse alone would leave
// those out.
Injection::InjectFieldList HorseMewsState::InjectFields() const {
    return Injection::Inject<&HorseMewsState::_horse>(VenueState::InjectFields());
}

EntityController& HorseMewsState::Venue() const {
    return *_horse;
}
EntityModel& HorseMewsState::VenueModel() const {
    return *_horse->Model;
}
PlaceView& HorseMewsState::VenuePlace() const {
    return *_horse->View;
}
ItemController* HorseMewsState::VenueBuyPad() const {
    return _horse->ItemBuyUpdate();
}

void HorseMewsState::SwitchToHidden() {
    _horse->SwitchToState(std::make_unique<HorseMewsHiddenState>());
}
void HorseMewsState::SwitchToReadyToPurchase() {
    _horse->SwitchToState(std::make_unique<HorseMewsReadyToPurchaseState>());
}
void HorseMewsState::SwitchToWorking() {
    _horse->SwitchToState(std::make_unique<HorseMewsAvailableState>());
}

} // namespace Game::Level::Horse::HorseMewsStates
