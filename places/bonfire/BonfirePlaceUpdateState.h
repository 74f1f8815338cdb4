#pragma once

#include "places/bonfire/BonfirePlaceState.h"

namespace Game::Config {
class GameConfig;
}

namespace Game::Level::BonfirePlace::BonfirePlaceStates {

// Base of a bought seat's states: the seat shown without its sign.
class BonfirePlaceUpdateState : public BonfirePlaceState {
public:
    void Initialize() override;
    void Dispose() override {}
    Injection::InjectFieldList InjectFields() const override;

protected:
    Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level::BonfirePlace::BonfirePlaceStates
