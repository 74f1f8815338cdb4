#pragma once

#include "characters/guests/UnitState.h"
#include "engine/core/Vector3.h"

namespace Game::Level {
class CanteenRepastController;
}

namespace Game::Level::Unit {

// A guest seated at a canteen table: its agent off, sitting and facing the table's angle,
// shifted onto the seat of its hotel's chairs. It orders at least one dish (0 to 2 of the
// first, then 1 to 2 of the second when it ordered none of the first, else 0 to 2), shows the
// order over the table and offers the dish pad; it waits without a time limit until its table
// raises "Event_CanteenEnd" for it, then mostly goes on to the hotel's special place, else out.
class UnitInCanteenRepastState : public UnitState {
public:
    explicit UnitInCanteenRepastState(CanteenRepastController* repast) : _repast(repast) {}

    void Initialize() override;
    void Dispose() override;

    int Canteen1Count() const { return _canteen1Count; }
    int Canteen2Count() const { return _canteen2Count; }
    // The shift from the seat point of a guest at table `number` of a hotel's canteen.
    static Engine::Vector3 SeatOffset(int hotel, int number);

private:
    void OnCanteenEnd(const UnitController* unit);
    void Order();

    CanteenRepastController* _repast;
    int _canteen1Count = 0;
    int _canteen2Count = 0;
    bool _listening = false;
};

} // namespace Game::Level::Unit
