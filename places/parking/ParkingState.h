#pragma once

#include "places/common/EntityState.h"

namespace Game::UI {
class GameView;
}
namespace Game::Level {
class AreaController;
class ParkingController;
} // namespace Game::Level

namespace Game::Level::Parking::ParkingStates {

// Base of the parking's purchase states: the parking and the level's game manager, from the
// parking's own context, and the offer rule they share.
class ParkingState : public EntityState {
public:
    Injection::InjectFieldList InjectFields() const override;

protected:
    // Area bought, the stars (with the hotel-1 guide gate) and the parking's prerequisites.
    bool IsPurchasable(const AreaController* area, int stars) const;
    // The camera visits the parking's sign and comes back by itself.
    void VisitWithCamera(UI::GameView* gameView) const;

    ParkingController* _parking = nullptr;
};

} // namespace Game::Level::Parking::ParkingStates
