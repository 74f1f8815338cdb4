#pragma once

#include <memory>

#include "characters/common/UnitModel.h"
#include "characters/common/UnitView.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Game::Level {

// Base of the controllers of characters that work in the hotel on their own figure (the
// player among them): the figure's view and its walking model.
class StaffController : public Engine::Object {
public:
    std::unique_ptr<UnitModel> Model = std::make_unique<UnitModel>();
    Engine::Ref<UnitView> View;
};

} // namespace Game::Level
