#pragma once

#include <memory>

#include "places/common/PaymentStep.h"
#include "places/reception/ReceptionState.h"

namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level {
class ItemController;
}

namespace Game::Level::Reception::ReceptionState {

// The reception's one state: offers the next level on the upgrade pad while the upgrade rule
// holds, takes its price chunk by chunk while the player stands on the pad (the payment step)
// and raises the level when it is paid.
class ReceptionIdleState : public ReceptionState {
public:
    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    void CheckIsUpdatable(int progress);
    // The whole upgrade price is paid: the next level, saved, its receptionists.
    void OnUpgradePaid();

    // The upgrade price still to pay when the state began (the full price of the chunk rule).
    int Price = 0;

private:
    bool IsOpen(int progress) const;
    int BuildStars() const;
    void ShowHudWithCamera();

    GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    bool _subscribed = false;
    // Pays the upgrade price while the player stands on the pad; the pad itself is offered by
    // CheckIsUpdatable only.
    std::unique_ptr<PaymentStep> _payment;
};

} // namespace Game::Level::Reception::ReceptionState
