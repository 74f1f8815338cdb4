#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/toilet/ToiletState.h"

namespace Game::UI {
class GameView;
}
namespace Game::Level {
class PaymentStep;
}

namespace Game::Level::Toilet::ToiletState {

// The toilet is offered: its sign in the purchase look, the camera visits it, and the player
// pays it off in chunks on its buy pad; the last chunk buys it.
class ToiletReadyToPurchaseState : public ToiletState {
public:
    ToiletReadyToPurchaseState();
    ~ToiletReadyToPurchaseState() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void OnLvlChanged(int level);
    // The price still to pay when the state started (the chunk rule's full price).
    int Price = 0;

private:
    void UnlockOnItem();
    void StartGuideSteps();
    Engine::Ref<Engine::Transform> HudTransform() const;

    UI::GameView* _gameView = nullptr;
    std::unique_ptr<PaymentStep> _payment;
    bool _active = false;
};

} // namespace Game::Level::Toilet::ToiletState
