#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/EntityView.h"
#include "places/common/ItemHorseMewsController.h"

namespace Game::Level {

// A horse stall.
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class HorseMewsController : public EntityController {
public:
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<EntityView> View;
    // Free for a guest to ride.
    bool IsAvailable = false;
    // The stall pad.
    ItemHorseMewsController* Item = nullptr;

    Engine::Ref<Engine::Transform> Transform() const override;
};

} // namespace Game::Level
