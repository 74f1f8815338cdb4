#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/EntityView.h"
#include "places/common/ItemBonfireAreaWoodController.h"

namespace Game::Level {

class LineController;

// The bonfire yard.
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class BonfireController : public EntityController {
public:
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<EntityView> View;
    // The wood pad.
    ItemBonfireAreaWoodController* Item = nullptr;

    // The guests' queue of the place; null until the place's own code builds it.
    LineController* Line = nullptr;

    Engine::Ref<Engine::Transform> Transform() const override;
};

} // namespace Game::Level
