#pragma once

#include "characters/common/UnitView.h"

namespace Game::Level {

// A walking figure that carries goods (or a rider): the point where they sit.
class UnitStaffView : public UnitView {
public:
    Engine::Ref<Engine::Transform> InventoryHolder;
};

} // namespace Game::Level
