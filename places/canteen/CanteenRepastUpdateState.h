#pragma once

#include "places/canteen/CanteenRepastState.h"

namespace Game::Config {
class GameConfig;
}

namespace Game::Level::Canteen::CanteenRepastStates {

// Base of a bought table's states: the table shown without its sign.
class CanteenRepastUpdateState : public CanteenRepastState {
public:
    void Initialize() override;
    void Dispose() override {}
    Injection::InjectFieldList InjectFields() const override;

protected:
    Config::GameConfig* _config = nullptr;
};

} // namespace Game::Level::Canteen::CanteenRepastStates
