#pragma once

#include "places/venue/VenueState.h"

namespace Game::Level {
class CanteenController;
}

namespace Game::Level::Canteen::CanteenStates {

// Base of the canteen hall's states: the hall (injected from its own context) and what the
// shared venue states need of it.
class CanteenState : public Venue::VenueState {
public:
    Injection::InjectFieldList InjectFields() const override;

    Venue::VenueKind Kind() const override { return Venue::CanteenKind; }
    EntityController& Venue() const override;
    EntityModel& VenueModel() const override;
    PlaceView& VenuePlace() const override;
    VenueView* VenueWalls() const override;
    ItemController* VenueBuyPad() const override;

    void SwitchToHidden() override;
    void SwitchToReadyToPurchase() override;
    void SwitchToWorking() override;

protected:
    CanteenController* _canteen = nullptr;
};

} // namespace Game::Level::Canteen::CanteenStates
