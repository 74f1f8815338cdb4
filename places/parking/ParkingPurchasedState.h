#pragma once

#include "places/parking/ParkingState.h"

namespace Game::Level::Parking::ParkingStates {

// The bought parking: its meshes (with the line trigger below them, which then starts taking
// horses) and its bought-state walls by hotel level. It registers no pad of its own.
class ParkingPurchasedState : public ParkingState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnLvlChanged(int level);

private:
    bool _active = false;
};

} // namespace Game::Level::Parking::ParkingStates
