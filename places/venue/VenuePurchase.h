#pragma once

#include <any>
#include <memory>

namespace Game::UI {
class GameView;
}
namespace Game::Level {
class PaymentStep;
}

namespace Game::Level::Venue {

class VenueState;

// The purchase step of a venue's ready-to-purchase state: the sign in its purchase look, the
// camera's visit, the buy pad registered and paid off chunk by chunk (the payment step); at 0
// the venue is bought: its flag saved, its stars granted as its kind does it, and the state
// switches to the kind's working state. A venue with walls shows its hidden-look walls by
// level meanwhile; a seat kind reports its price to the advert money box.
class VenuePurchase {
public:
    explicit VenuePurchase(VenueState& state);
    ~VenuePurchase();

    void Initialize(UI::GameView* gameView);
    void Dispose();

    void UnlockOnItem();
    void OnLvlChanged(int level);
    void FloodNumClick(const std::any& payload);

    // The price still to pay when the state started (the chunk rule's full price).
    int Price = 0;

private:
    void VisitWithCamera() const;

    VenueState& _state;
    UI::GameView* _gameView = nullptr;
    std::unique_ptr<PaymentStep> _payment;
    bool _active = false;
};

} // namespace Game::Level::Venue
