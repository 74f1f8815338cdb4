#pragma once

#include <memory>

#include "characters/common/UnitModel.h"
#include "characters/common/UnitView.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Game::Level {

// A walking character: a guest, a receptionist or a parked guest's horse. The game
// manager only lists them; the character code builds them with their states.
class UnitController : public Engine::Object {
public:
    std::unique_ptr<UnitModel> Model = std::make_unique<UnitModel>();
    Engine::Ref<UnitView> View;
};

} // namespace Game::Level
