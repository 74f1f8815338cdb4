#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/EntityView.h"

namespace Game::Level {

// The stationary waiter.
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class WaiterController : public EntityController {
public:
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<EntityView> View;

    Engine::Ref<Engine::Transform> Transform() const override;
};

} // namespace Game::Level
