#pragma once

#include "characters/guests/UnitState.h"

namespace Game::Level {
class ItemToiletController;
}

namespace Game::Level::Unit {

// A guest inside a toilet cabin for the cabin's stay: its agent off, the cabin's animation and
// facing; at the end it tells the cabin it left (the toilet counts the visit and takes the fee)
// and walks to the exit, in hotel 2 with its tea.
class UnitInToiletCabineState : public UnitState {
public:
    explicit UnitInToiletCabineState(ItemToiletController* cabine) : _cabine(cabine) {}

    void Initialize() override;
    void Dispose() override;

    float RemainingTime() const { return _time; }
    // The shift of a guest inside a cabin of hotel 1.
    static constexpr float Hotel1OffsetX = -0.25f;
    static constexpr float Hotel1OffsetY = 0.3f;

private:
    void OnTick();

    ItemToiletController* _cabine;
    float _time = 0.0f;
    bool _subscribed = false;
};

} // namespace Game::Level::Unit
