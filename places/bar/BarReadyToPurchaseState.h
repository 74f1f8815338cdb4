#pragma once

#include <memory>

#include "places/bar/BarState.h"

namespace Game::Level {
class PaymentStep;
}

namespace Game::Level::Bar::BarStates {

// The bar is offered: its sign in the purchase look, the camera visits it once, and the player
// pays it off in chunks on its buy pad; the last chunk buys it (no second camera visit).
class BarReadyToPurchaseState : public BarState {
public:
    BarReadyToPurchaseState();
    ~BarReadyToPurchaseState() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnLvlChanged(int level);
    // The price still to pay when the state started (the chunk rule's full price).
    int Price = 0;

private:
    void UnlockOnItem();
    void VisitWithCamera() const;

    UI::GameView* _gameView = nullptr;
    std::unique_ptr<PaymentStep> _payment;
    bool _active = false;
};

} // namespace Game::Level::Bar::BarStates
