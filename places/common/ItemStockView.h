#pragma once

#include <vector>

#include "data/config/InventoryType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "places/common/ItemView.h"

namespace Game::Level {

// A stock pad's view (the horse park's saddles, the bonfire's wood): its marker, the good it
// takes, where deliveries land, where a guest stands, and the stock pieces the venue's state
// shows or hides as the stock changes. Each venue has its own subclass.
class ItemStockView : public ItemView {
public:
    Engine::Ref<Engine::GameObject> _holder;
    Engine::Ref<Engine::GameObject> _marker;
    ::Game::Config::InventoryType _targetInventory = ::Game::Config::InventoryType::None;
    Engine::Ref<Engine::Transform> _aimTransform;
    Engine::Ref<Engine::Transform> _customerPosition;
    // The stock pieces, first to vanish first (the scene names them per venue).
    std::vector<Engine::Ref<Engine::GameObject>> _stockObj;

    Engine::Ref<Engine::GameObject> Holder() const { return _holder; }
    Engine::Ref<Engine::GameObject> Marker() const { return _marker; }
    ::Game::Config::InventoryType TargetInventory() const { return _targetInventory; }
    Engine::Vector3 AimPosition() const { return _aimTransform ? _aimTransform->position() : Position(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& StockObjects() const { return _stockObj; }
    Engine::Vector3 CustomerPosition() const {
        return _customerPosition ? _customerPosition->position() : Position();
    }
};

} // namespace Game::Level
