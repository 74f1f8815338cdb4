#pragma once

#include <string_view>

#include "characters/guests/UnitState.h"

namespace Game::Level::Unit {

// A guest state whose phase (toilet, canteen, horse park, bonfire) the game does not play yet:
// entering it logs an error and the guest walks to the exit instead, so a guest sent there is
// never stranded.
class UnitLaterState : public UnitState {
public:
    void Initialize() override;
    void Dispose() override {}

protected:
    explicit UnitLaterState(std::string_view name) : _name(name) {}

private:
    std::string_view _name;
};

} // namespace Game::Level::Unit
