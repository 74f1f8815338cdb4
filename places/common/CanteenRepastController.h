#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/CashPileView.h"
#include "places/common/EntityView.h"
#include "places/common/ItemRepastController.h"
#include "places/common/RepastView.h"

namespace Game::Level {

class ItemController;

// A canteen table.
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class CanteenRepastController : public EntityController {
public:
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<EntityView> View;
    // Free for a guest to sit at.
    bool IsAvailable = false;
    // The dish pad.
    ItemRepastController* Item = nullptr;
    // The dish display over the table; its marker is where the player is matched to the table.
    Engine::Ref<RepastView> Repast;
    // The table's cash pile and its pad; empty until the canteen's own code builds them (the cash
    // module registers them once the canteen is bought).
    Engine::Ref<CashPileView> CashPile;
    ItemController* ItemCashPile = nullptr;

    Engine::Ref<Engine::Transform> Transform() const override;
};

} // namespace Game::Level
