#pragma once

#include "characters/common/LoaderUnitView.h"
#include "data/config/InventoryType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/EntityWithHudView.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A loader's (or canteen waiter's) home in the scene: the good it starts out fetching (None, so
// the dispatcher takes it as a free empty carrier), its walking figure, the pad that hires and
// then upgrades it, and the chest shown while it waits at home.
class LoaderView : public EntityWithHudView {
public:
    ::Game::Config::InventoryType TargetInventory = ::Game::Config::InventoryType::None;
    Engine::Ref<LoaderUnitView> UnitView;
    Engine::Ref<ItemView> ItemBuyUpdateView;
    Engine::Ref<Engine::GameObject> LoaderChest; // may be missing
};

} // namespace Game::Level
