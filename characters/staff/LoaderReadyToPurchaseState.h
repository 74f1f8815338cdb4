#pragma once

#include <any>
#include <memory>

#include "characters/staff/LoaderState.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Level {
class ItemController;
}
namespace Game::Level::Staff {
class StaffHireOffer;
}

namespace Game::Level::Loader::LoaderStates {

// The loader is offered for hire on its pad (guide step 25 points at it); the player pays it
// chunk by chunk. The hired loader takes the level its area's loaders share, goes home and is
// taken into service.
class LoaderReadyToPurchaseState : public LoaderState {
public:
    LoaderReadyToPurchaseState();
    ~LoaderReadyToPurchaseState() override;

    void Initialize() override;
    void Dispose() override;

    void UnlockOnItem();
    void FloodNumClick(const std::any& payload);

    // The hire price still to pay when the offer began (the chunk rule's full price).
    int Price = 0;

    static constexpr int GuideStep = 25;

private:
    void OnPlayerOnItem(ItemController* pad);
    Engine::Ref<Engine::Transform> HudTransform() const;

    std::unique_ptr<Staff::StaffHireOffer> _offer;
    bool _active = false;
};

} // namespace Game::Level::Loader::LoaderStates
