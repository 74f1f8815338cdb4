#pragma once

#include "characters/common/CleanerUnitView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "places/common/EntityWithHudView.h"
#include "places/common/ItemType.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A cleaner's station in the scene: the kind of used pad it cleans, its walking figure, the
// buy pad that hires and then upgrades it, and the cart shown while it waits there.
class CleanerView : public EntityWithHudView {
public:
    ItemType _targetItem = ItemType::None;
    Engine::Ref<CleanerUnitView> _unitView;
    Engine::Ref<ItemView> _itemBuyUpdateView;
    Engine::Ref<Engine::GameObject> _cleanerCar; // may be missing

    ItemType TargetItem() const { return _targetItem; }
};

} // namespace Game::Level
