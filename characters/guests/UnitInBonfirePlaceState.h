#pragma once

#include "characters/guests/UnitState.h"

namespace Game::Level {
class BonfirePlaceController;
}

namespace Game::Level::Unit {

// A guest sitting at a bonfire seat, rubbing its hands: alone it stays StaySingleDuration
// seconds; once the seat is full it stays StayDuration seconds more, counted only while every
// seated guest sits. The guest whose count ends the stay goes to the toilet (0.9) or the exit,
// the others sitting with it to the exit; the seat is then used (to be cleared).
class UnitInBonfirePlaceState : public UnitState {
public:
    // Seated guests sit this far left (seat index 0) or right of their point, and this high.
    static constexpr float SideShift = 0.4f;
    static constexpr float RaiseShift = 0.1f;

    explicit UnitInBonfirePlaceState(BonfirePlaceController* seat) : Seat(seat) {}

    void Initialize() override;
    void Dispose() override;

    BonfirePlaceController* Seat;

private:
    void OnSecond();
    void EndStay();

    float _staySingle = 0.0f;
    float _stayFull = 0.0f;
    bool _subscribed = false;
};

} // namespace Game::Level::Unit
