#pragma once

#include <memory>

#include "engine/core/Ref.h"

#include "engine/core/Object.h"
#include "places/common/EntityModel.h"
#include "places/common/EntityView.h"

namespace Game::Level {

// An area of the hotel (not a place controller: a plain object).
// This is what the game manager's registry and queries read of it; the code of the place
// builds it from its view and its table row and completes it with its states and pads.
class AreaController : public Engine::Object {
public:
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<EntityView> View;
    // The area number, copied from the view.
    int Area = 0;
};

} // namespace Game::Level
