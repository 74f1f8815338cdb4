#pragma once

#include "places/venue/VenueState.h"

namespace Game::Config {
class GameConfig;
}
namespace Game::Level {
class HorseParkController;
}

namespace Game::Level::Horse::HorseParkStates {

// Base of the horse park's states: the park and its configuration (injected from the park's
// own context), and what the shared venue states need of it.
class HorseParkState : public Venue::VenueState {
public:
    Injection::InjectFieldList InjectFields() const override;

    Venue::VenueKind Kind() const override { return Venue::HorseParkKind; }
    EntityController& Venue() const override;
    EntityModel& VenueModel() const override;
    PlaceView& VenuePlace() const override;
    VenueView* VenueWalls() const override;
    ItemController* VenueBuyPad() const override;

    void SwitchToHidden() override;
    void SwitchToReadyToPurchase() override;
    void SwitchToWorking() override;

protected:
    HorseParkController* _horsePark = nullptr;
    Config::GameConfig* _gameConfig = nullptr;
};

} // namespace Game::Level::Horse::HorseParkStates
