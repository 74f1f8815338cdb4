#pragma once

#include "data/config/InventoryType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A shelf that gives goods (or, holding None, a discard point) of the storeroom or the
// canteen: the good, where goods leave or land, its marker, whether it serves guests' special
// needs, and the area it belongs to.
class ItemUtilityView : public ItemView {
public:
    ::Game::Config::InventoryType _inventory = ::Game::Config::InventoryType::None;
    Engine::Ref<Engine::Transform> _aimTransform;
    Engine::Ref<Engine::GameObject> _marker;
    bool _isCustomerSpecialNeed = false;
    int _aeraIndex = 1;

    ::Game::Config::InventoryType Inventory() const { return _inventory; }
    Engine::Vector3 AimPosition() const { return _aimTransform ? _aimTransform->position() : Position(); }
    Engine::Ref<Engine::GameObject> Marker() const { return _marker; }
    bool IsCustomerSpecialNeed() const { return _isCustomerSpecialNeed; }
    int AeraIndex() const { return _aeraIndex; }
};

} // namespace Game::Level
