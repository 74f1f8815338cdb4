#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/CleanerModel.h"
#include "places/common/EntityController.h"
#include "places/common/EntityView.h"

namespace Game::Level {

// A hireable cleaner-type worker (cleaner, horse-park or bonfire waiter).
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class CleanerController : public EntityController {
public:
    std::unique_ptr<CleanerModel> Model = std::make_unique<CleanerModel>();
    Engine::Ref<EntityView> View;

    Engine::Ref<Engine::Transform> Transform() const override;
};

} // namespace Game::Level
