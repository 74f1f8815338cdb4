#pragma once

#include "places/venue/VenueState.h"

namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class BonfireController;
}

namespace Game::Level::Bonfire::BonfireStates {

// Base of the bonfire yard's states: the yard and its configuration (injected from the yard's
// own context), and what the shared venue states need of it.
class BonfireState : public Venue::VenueState {
public:
    Injection::InjectFieldList InjectFields() const override;

    Venue::VenueKind Kind() const override { return Venue::BonfireKind; }
    EntityController& Venue() const override;
    EntityModel& VenueModel() const override;
    PlaceView& VenuePlace() const override;
    VenueView* VenueWalls() const override;
    ItemController* VenueBuyPad() const override;

    void SwitchToHidden() override;
    void SwitchToReadyToPurchase() override;
    void SwitchToWorking() override;

protected:
    BonfireController* _bonfire = nullptr;
    Config::GameConfig* _gameConfig = nullptr;
};

} // namespace Game::Level::Bonfire::BonfireStates
