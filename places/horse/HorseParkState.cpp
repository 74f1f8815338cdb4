/*
 * Connects the shared venue states to the horse park: the accessors forward to the injected
 * controller, its model and its view, and the switches build the park's own state classes. The
 * accessors read _horsePark, so they may be called only after injection has filled it.
 */
#include "places/horse/HorseParkState.h"

#include <memory>

#include "data/config/GameConfig.h"
#include "places/horse/HorseParkController.h"
#include "places/horse/HorseParkHiddenState.h"
#include "places/horse/HorseParkPurchasedState.h"
#include "places/horse/HorseParkReadyToPurchaseState.h"
#include "places/horse/HorseParkView.h"

namespace Game::Level::Horse::HorseParkStates {

Injection::InjectFieldList HorseParkState::InjectFields() const {
    // Extends the base list rather than replacing it, so the fields of VenueState are still
    // injected.
    return Injection::Inject<&HorseParkState::_horsePark, &HorseParkState::_gameConfig>(VenueState::InjectFields());
}

EntityController& HorseParkState::Venue() const {
    return *_horsePark;
}
EntityModel& HorseParkState::VenueModel() const {
    return *_horsePark->Model;
}
PlaceView& HorseParkState::VenuePlace() const {
    return *_horsePark->View;
}
VenueView* HorseParkState::VenueWalls() const {
    return _horsePark->View.Get();
}
ItemController* HorseParkState::VenueBuyPad() const {
    return _horsePark->ItemBuyUpdate();
}

void HorseParkState::SwitchToHidden() {
    _horsePark->SwitchToState(std::make_unique<HorseParkHiddenState>());
}
void HorseParkState::SwitchToReadyToPurchase() {
    _horsePark->SwitchToState(std::make_unique<HorseParkReadyToPurchaseState>());
}
// What the shared states call working is the park's purchased state.
void HorseParkState::SwitchToWorking() {
    _horsePark->SwitchToState(std::make_unique<HorseParkPurchasedState>());
}

} // namespace Game::Level::Horse::HorseParkStates
