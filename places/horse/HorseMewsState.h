#pragma once

#include "places/venue/VenueState.h"

namespace Game::Level {
class HorseMewsController;
}

namespace Game::Level::Horse::HorseMewsStates {

// Base of a horse stall's states: the stall (injected from its own context) and what the
// shared venue states need of it.
class HorseMewsState : public Venue::VenueState {
public:
    Injection::InjectFieldList InjectFields() const override;

    Venue::VenueKind Kind() const override { return Venue::HorseMewsKind; }
    EntityController& Venue() const override;
    EntityModel& VenueModel() const override;
    PlaceView& VenuePlace() const override;
    ItemController* VenueBuyPad() const override;

    void SwitchToHidden() override;
    void SwitchToReadyToPurchase() override;
    void SwitchToWorking() override;

protected:
    HorseMewsController* _horse = nullptr;
};

} // namespace Game::Level::Horse::HorseMewsStates
