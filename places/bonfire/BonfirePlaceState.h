#pragma once

#include "places/venue/VenueState.h"

namespace Game::Level {
class BonfirePlaceController;
}

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

// Base of a bonfire seat's states: the seat (injected from its own context) and what the
// shared venue states need of it.
class BonfirePlaceState : public Venue::VenueState {
public:
    Injection::InjectFieldList InjectFields() const override;

    Venue::VenueKind Kind() const override { return Venue::BonfirePlaceKind; }
    EntityController& Venue() const override;
    EntityModel& VenueModel() const override;
    PlaceView& VenuePlace() const override;
    ItemController* VenueBuyPad() const override;

    void SwitchToHidden() override;
    void SwitchToReadyToPurchase() override;
    void SwitchToWorking() override;

protected:
    BonfirePlaceController* _bonfirePlace = nullptr;
};

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
