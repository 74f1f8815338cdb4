#pragma once

#include <any>
#include <memory>

#include "characters/staff/CleanerState.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Level::Staff {
class StaffHireOffer;
}

namespace Game::Level::Cleaner::CleanerState {

// The cleaner is offered for hire: its figure hidden, its sign in the purchase look, the buy
// pad registered, the camera visiting the sign, and the player paying the price in chunks;
// the last chunk hires it.
class CleanerReadyToPurchaseState : public CleanerState {
public:
    CleanerReadyToPurchaseState();
    ~CleanerReadyToPurchaseState() override;

    void Initialize() override;
    void Dispose() override;
    void FloodNumClick(const std::any& payload);

    // The price still to pay when the state started (the chunk rule's full price).
    int Price = 0;

private:
    void UnlockOnItem();
    Engine::Ref<Engine::Transform> HudTransform() const;

    std::unique_ptr<Staff::StaffHireOffer> _offer;
};

} // namespace Game::Level::Cleaner::CleanerState
