#pragma once

#include <memory>
#include <vector>

#include "characters/common/UnitModel.h"
#include "characters/common/UnitView.h"
#include "data/config/InventoryType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "places/common/EntityUpdatableController.h"

namespace Game::Level {

class InventoryController;

// Every character that carries goods (the player, loaders, the courier; the pet shares the
// figure): its stack of goods and the arrivals the utility module listens to. The figure's
// view and its walking model are kept here too, since the game manager's searches read them.
//
// The staff operations are virtual with empty bodies (no holder, no target, area -1): each
// worker kind gives its own.
class StaffController : public EntityUpdatableController {
public:
    Engine::Event<StaffController*> ON_PURCHASED;
    Engine::Event<StaffController*> ON_ARRIVED_HOME;
    Engine::Event<StaffController*> ON_ARRIVED_TO_ITEM;
    Engine::Event<StaffController*> ON_ARRIVED_TO_UTILITY;

    std::unique_ptr<UnitModel> Model = std::make_unique<UnitModel>();
    Engine::Ref<UnitView> View;
    int Inventories = 0; // loaded and not yet delivered (kept by the utility module)
    // The carried goods, bottom of the stack first; their owner is the goods logistics.
    std::vector<InventoryController*> InventoryControllers;
    bool IsAtHome = true;
    bool IsWalkToItem = false;
    float totalPositionY = 0.0f; // running height of the stack being laid out
    float prevPositionY = 0.0f;  // height of the last good laid out

    virtual Engine::Ref<Engine::Transform> InventoryHolder() const { return nullptr; }
    virtual Config::InventoryType TargetInventory() const { return Config::InventoryType::None; }
    virtual void SetTargetInventory(Config::InventoryType type) {}
    virtual int Area() const { return -1; }
    virtual int InventoryMax() const { return Model->InventoryMax; }
    virtual void InitializeStaff() {}
    virtual void Dispose() {}
    virtual void WalkToItem(Engine::Vector3 position) {}
    virtual void WalkHome() {}
    virtual void ArrivedToUtility() {}
    virtual void Idle() {}
    virtual void ReadyToPurchase() {}
    virtual void WalkToUtility(Engine::Vector3 position) {}
    virtual void Hidden() {}

    void FireStaffPurchased() { ON_PURCHASED.Invoke(this); }
    void FireStaffArrivedToUtility() { ON_ARRIVED_TO_UTILITY.Invoke(this); }
    void FireArrivedToItem() { ON_ARRIVED_TO_ITEM.Invoke(this); }
    void FireArrivedHome() { ON_ARRIVED_HOME.Invoke(this); }

    // The local position of the next good on the stack (with its kind's lateral shift); the
    // stack grows by the good's height.
    Engine::Vector3 GetInventoryLocalPosition(const InventoryController& inventory);
    // Lays the goods out again from the bottom, in list order.
    void RemoveInventoryLocalPosition(const std::vector<InventoryController*>& inventories);
    // Where a good flying onto the worker lands: the holder plus index good heights up.
    Engine::Vector3 GetStaffInventoryPosition(const InventoryController& inventory, int index) const;

    // The lateral shift of a kind on a stack.
    static float LateralShift(Config::InventoryType type);
};

} // namespace Game::Level
