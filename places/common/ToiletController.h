#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/EntityView.h"
#include <utility>
#include <vector>

#include "places/common/ItemToiletController.h"

namespace Game::Level {

class LineController;

// A toilet with its cabins.
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class ToiletController : public EntityController {
public:
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<EntityView> View;
    // The cabin pads in cabin order, each with its free flag.
    std::vector<std::pair<ItemToiletController*, bool>> CabinesMap;

    // The guests' queue of the place; null until the place's own code builds it.
    LineController* Line = nullptr;

    Engine::Ref<Engine::Transform> Transform() const override;
    // The first cabin marked free, or null.
    ItemToiletController* GetAvailableCabine() const;
};

} // namespace Game::Level
