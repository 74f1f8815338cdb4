#pragma once

#include <any>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/PaymentStep.h"
#include "places/room/RoomState.h"

namespace Game::Level {
class ItemController;
}

namespace Game::Level::Room::RoomState {

// The room is offered: the sign in its purchase look, the buy pad registered; the payment step
// pays one chunk of the price per report of the player on the pad, and the last chunk (or a
// price of 0) buys the room.
class RoomReadyToPurchaseState : public RoomState {
public:
    void Initialize() override;
    void Dispose() override;

    void UnlockOnItem();
    void FloodNumClick(const std::any& payload);
    void CameraZoomIn(const std::any& payload);
    void OnLvlChanged(int level);

    // The purchase price still to pay when the state began (the full price of the chunk rule).
    int Price = 0;

private:
    void ShowHudWithCamera();
    Engine::Ref<Engine::Transform> HudTransform() const;
    // The guide and guest effects of buying this room, by its hotel, area and number.
    void ApplyGuideEffects();

    // Pays the price chunk by chunk while the player stands on the buy pad.
    std::unique_ptr<PaymentStep> _payment;
    bool _active = false;
};

} // namespace Game::Level::Room::RoomState
