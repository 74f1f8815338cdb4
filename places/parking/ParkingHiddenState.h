#pragma once

#include "places/parking/ParkingState.h"

namespace Game::Level::Parking::ParkingStates {

// The parking is not offered yet: meshes and sign hidden, the hidden-state walls by hotel
// level; the offer is tested again when the stars change. A parking saved as bought goes to
// its bought state once its area is bought, without paying again.
class ParkingHiddenState : public ParkingState {
public:
    void Initialize() override;
    void Dispose() override;

    void OnProgressChanged(int stars);
    void OnLvlChanged(int level);
    void OnAreaPurchased(AreaController* area);

private:
    AreaController* _area = nullptr;
    bool _active = false;
};

} // namespace Game::Level::Parking::ParkingStates
