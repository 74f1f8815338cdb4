#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/EntityView.h"

namespace Game::Level {

class LineController;

// The canteen hall.
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class CanteenController : public EntityController {
public:
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<EntityView> View;

    // The guests' queue of the place; null until the place's own code builds it.
    LineController* Line = nullptr;

    Engine::Ref<Engine::Transform> Transform() const override;
};

} // namespace Game::Level
