/*
 * Works out where carried goods sit on a worker. GetInventoryLocalPosition places one good and
 * advances the running height, so the order of calls is the order from bottom to top; the
 * re-layout resets that height and replays it over a list. GetStaffInventoryPosition gives a world
 * position and leaves the running height alone.
 */
#include "characters/common/StaffController.h"

#include "characters/goods/InventoryController.h"

namespace Game::Level {

using Config::InventoryType;

float StaffController::LateralShift(InventoryType type) {
    switch (type) {
    case InventoryType::Fan:
        return -0.15f;
    case InventoryType::HotWater:
        return 0.1f;
    case InventoryType::MaTouQin:
        return 0.15f;
    case InventoryType::Quilt:
        return 0.1f;
    default:
        return 0.0f;
    }
}

Engine::Vector3 StaffController::GetInventoryLocalPosition(const InventoryController& inventory) {
    // The good takes the height reached before its own is added: heights 0.2 and 0.3 give y 0 and
    // 0.2, and totalPositionY ends at 0.5.
    const Engine::Vector3 position{LateralShift(inventory.Type), totalPositionY, 0.0f};
    prevPositionY = inventory.InventoryHeight();
    totalPositionY += prevPositionY;
    return position;
}

void StaffController::RemoveInventoryLocalPosition(const std::vector<InventoryController*>& inventories) {
    totalPositionY = 0.0f;
    prevPositionY = 0.0f;
    for (InventoryController* inventory : inventories) {
        // A null entry leaves no gap, while a good without a view still takes up its height.
        if (inventory == nullptr) continue;
        const Engine::Vector3 position = GetInventoryLocalPosition(*inventory);
        if (InventoryView* view = inventory->View.Get()) view->transform().SetLocalPosition(position);
    }
}

Engine::Vector3 StaffController::GetStaffInventoryPosition(const InventoryController& inventory,
                                                           int index) const {
    const Engine::Ref<Engine::Transform> holder = InventoryHolder();
    const Engine::Vector3 base = holder ? holder->position() : Engine::Vector3::zero();
    return base + Engine::Vector3{0.0f, inventory.InventoryHeight() * static_cast<float>(index), 0.0f};
}

} // namespace Game::Level
