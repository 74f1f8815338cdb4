#pragma once

#include <memory>

#include "places/parking/ParkingState.h"

namespace Game::Level {
class PaymentStep;
}

namespace Game::Level::Parking::ParkingStates {

// The parking is offered: its sign in the purchase look, the camera visits it, and the player
// pays it off in chunks on its buy pad; the last chunk buys it and the camera visits again.
class ParkingReadyToPurchaseState : public ParkingState {
public:
    ParkingReadyToPurchaseState();
    ~ParkingReadyToPurchaseState() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnLvlChanged(int level);
    // The price still to pay when the state started (the chunk rule's full price).
    int Price = 0;

private:
    void UnlockOnItem();

    UI::GameView* _gameView = nullptr;
    std::unique_ptr<PaymentStep> _payment;
    bool _active = false;
};

} // namespace Game::Level::Parking::ParkingStates
