#pragma once

#include "data/config/InventoryType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "places/common/ItemReusableView.h"

namespace Game::Level {

// A pad view that takes delivered goods: the good accepted, where it lands and where a guest
// stands.
class ItemAimView : public ItemReusableView {
public:
    ::Game::Config::InventoryType _targetInventory = ::Game::Config::InventoryType::None;
    Engine::Ref<Engine::Transform> _aimTransform;
    Engine::Ref<Engine::Transform> _customerPosition;

    ::Game::Config::InventoryType TargetInventory() const { return _targetInventory; }
    Engine::Vector3 AimPosition() const;
    Engine::Vector3 CustomerPosition() const;
};

} // namespace Game::Level
