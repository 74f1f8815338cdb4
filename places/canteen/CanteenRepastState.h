#pragma once

#include "places/venue/VenueState.h"

namespace Game::Level {
class CanteenRepastController;
}

namespace Game::Level::Canteen::CanteenRepastStates {

// Base of a canteen table's states: the table (injected from its own context) and what the
// shared venue states need of it.
class CanteenRepastState : public Venue::VenueState {
public:
    Injection::InjectFieldList InjectFields() const override;

    Venue::VenueKind Kind() const override { return Venue::CanteenRepastKind; }
    EntityController& Venue() const override;
    EntityModel& VenueModel() const override;
    PlaceView& VenuePlace() const override;
    ItemController* VenueBuyPad() const override;

    void SwitchToHidden() override;
    void SwitchToReadyToPurchase() override;
    void SwitchToWorking() override;

protected:
    CanteenRepastController* _canteenRepast = nullptr;
};

} // namespace Game::Level::Canteen::CanteenRepastStates
