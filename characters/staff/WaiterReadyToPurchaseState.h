#pragma once

#include <memory>

#include "characters/staff/WaiterState.h"

namespace Game::UI {
class GameView;
}
namespace Game::Level {
class PaymentStep;
}

namespace Game::Level::Waiter {

// The waiter is offered: its sign in the purchase look, the camera visiting it, and the price
// paid in chunks on its pad (a price of 0 buys it at once). It grants no build stars.
class WaiterReadyToPurchaseState : public WaiterState {
public:
    WaiterReadyToPurchaseState();
    ~WaiterReadyToPurchaseState() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    // The price still to pay when the state started (the chunk rule's full price).
    int Price = 0;

private:
    void Unlock();

    UI::GameView* _gameView = nullptr;
    std::unique_ptr<PaymentStep> _payment;
};

} // namespace Game::Level::Waiter
