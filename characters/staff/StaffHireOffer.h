#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game {
class GameManager;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level {
class EntityHudView;
class EntityModel;
class ItemController;
class PaymentStep;
} // namespace Game::Level

namespace Game::Level::Staff {

// What a cleaner's and a loader's hire offers share (each shows its own sign and figure and
// offers its pad in its own order): while the sign shows, the price goes to the advert money box
// on "Event_InputFloodNums"; the player pays it in chunks on the buy pad; ending the offer
// withdraws the pad. Made when the offer begins, ended (or destroyed) with its state.
class StaffHireOffer {
public:
    StaffHireOffer(GameManager& manager, EntityModel& model, ItemController* buyPad, EntityHudView* hud,
                   Engine::Ref<Engine::Transform> sign);
    ~StaffHireOffer();
    StaffHireOffer(const StaffHireOffer&) = delete;
    StaffHireOffer& operator=(const StaffHireOffer&) = delete;

    // Registers the buy pad with the game manager (nothing without one).
    void OfferPad();
    // Listens to the money box and takes the payment; `hired` runs once nothing is left to pay,
    // at once when there is no pad and no price.
    void Begin(std::function<void()> hired);
    // Stops listening and paying and withdraws the pad; a second call does nothing.
    void End();
    // Reports the price to the money box while the sign is shown.
    void FloodNumClick(const std::any& payload) const;

    // The camera's visit to a worker's sign; `arrived` runs when the camera gets there.
    static void VisitSign(UI::GameView* gameView, Engine::Ref<Engine::Transform> sign,
                          std::function<void()> arrived = nullptr);

private:
    GameManager& _manager;
    EntityModel& _model;
    ItemController* _buyPad;
    EntityHudView* _hud;
    Engine::Ref<Engine::Transform> _sign;
    std::unique_ptr<PaymentStep> _payment;
    bool _listening = false;
};

} // namespace Game::Level::Staff
