#pragma once

#include "characters/common/WaiterUnitView.h"
#include "engine/core/Ref.h"
#include "places/common/EntityWithHudView.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// The stationary waiter's place in the scene: its buy pad and its figure (the world sign is
// the view's HUD).
class WaiterView : public EntityWithHudView {
public:
    Engine::Ref<ItemView> ItemBuyUpdateView;
    Engine::Ref<WaiterUnitView> UnitView;
};

} // namespace Game::Level
