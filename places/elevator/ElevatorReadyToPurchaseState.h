#pragma once

#include <memory>

#include "places/elevator/ElevatorState.h"

namespace Game::Level {
class PaymentStep;
}

namespace Game::Level::Elevator::ElevatorState {

// The elevator is offered: the player pays it off in chunks; the last chunk opens its doors,
// announces the purchase, counts the daily task and pauses the player. No stars are given.
class ElevatorReadyToPurchaseState : public ElevatorState {
public:
    ElevatorReadyToPurchaseState();
    ~ElevatorReadyToPurchaseState() override;

    void Initialize() override;
    void Dispose() override;

    void OnLvlChanged(int level);
    // The price still to pay when the state started (the chunk rule's full price).
    int Price = 0;

private:
    void UnlockOnItem();

    std::unique_ptr<PaymentStep> _payment;
    bool _active = false;
};

} // namespace Game::Level::Elevator::ElevatorState
