#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/config/InventoryType.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "flow/Module.h"
#include "places/utility/UtilityModuleView.h"

class LevelView;

namespace Injection {
class Context;
}
namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::Core {
class Timer;
}
namespace Game::UI {
class GameView;
}
namespace Game::Level {
class InventoryController;
class ItemController;
class ItemUtilityView;
class LoaderController;
class RunBrotherController;
class RunBrotherView;
class StaffController;
class UnitController;
class UtilityController;
} // namespace Game::Level

namespace Game::Modules::Utility {

// The goods logistics of a hotel: it builds the storeroom, the loaders (and canteen waiters) and
// takes the courier into service, and decides who fetches which good from which shelf for which
// delivery pad. Nothing polls: a request is looked at when a pad is registered, when a loader is
// hired and when a carrier finishes a delivery. It also owns the player's carried goods (picking
// at shelves, throwing away, dropping at pads, paying into an area, handing a special good to a
// guest), kept equal to the saved list at every change; leaving the level empties that list.
//
// Every good it makes is owned here until it is removed; the lists and maps only refer to them.
class UtilityModule : public Level::Module<UtilityModuleView> {
public:
    using InventoryType = Config::InventoryType;
    using ItemsMapType = std::vector<std::pair<InventoryType, Level::ItemUtilityView*>>;

    // Between the player's pick-up steps (seconds; a step is due once the gathered time is above it).
    static constexpr float PlayerPickUpInterval = 0.6f;
    static constexpr float ShelfFlightTime = 0.3f;
    static constexpr float AreaFlightTime = 0.2f;
    // A loader bound to a pad this near the player (any axis) keeps the player from dropping.
    static constexpr float BoundLoaderBlockDistance = 1.5f;

    explicit UtilityModule(Engine::Ref<UtilityModuleView> view);
    ~UtilityModule() override;

    void Initialize() override;
    void Dispose() override;
    Injection::InjectFieldList InjectFields() const override;

    // The good a delivery pad asks for (None for any pad that takes no goods).
    InventoryType GetHotelInventoryType(const Level::ItemController* pad) const;

    // --- Staff dispatch ---------------------------------------------------------------------
    void OnItemAdded(Level::ItemController* pad);
    void OnStaffPurchased(Level::StaffController* staff);
    void OnRunPurchased(Level::StaffController* staff);
    void OnStaffArrivedToUtility(Level::StaffController* staff);
    void OnStaffGetInventory(Level::InventoryController* good);
    void OnStaffArrivedToItem(Level::StaffController* staff);
    void OnStaffDeliveredInventory(Level::InventoryController* good);
    void OnStaffArrivedHome(Level::StaffController* staff);
    void SetCustomerNeedActive(bool needed, InventoryType good);
    void OverSpecialNeed(const std::any& payload);
    void FindSpecialNeedOrItem(Level::StaffController* staff);
    void FindNewSpecialNeedOrItem();
    void RemoveInventory(Level::InventoryController* good);

    // --- The player's goods -----------------------------------------------------------------
    void OnPlayerIdle(const std::any& payload);
    void OnTick();
    void OnPlayerIdleRate(Level::ItemUtilityView* shelf);
    void OnPlayerGetInventory(Level::InventoryController* good);
    void OnDisposeInventory(Level::InventoryController* good);
    void CustomerSpecialNeed();
    void OnPlayerTryDropInventory(Level::ItemController* pad);
    void OnPlayerDeliveredInventory(Level::InventoryController* good);
    void OnPlayerTryDropInventoryArea(const std::any& payload);
    void RideSwitch(bool riding);
    void SwitchPifuCreateInventory(const std::any& payload);
    void SetTrashActive();

    // What tests and the status line read.
    Level::UtilityController* Storeroom() const { return _storeroom.get(); }
    const std::vector<std::unique_ptr<Level::LoaderController>>& Loaders() const { return _loaders; }
    const std::vector<Level::InventoryController*>& PlayerInventories() const { return _playerInventories; }
    const std::deque<Level::ItemUtilityView*>& QueueIdleShelves() const { return QueueIdle; }
    // The pads a staff member took in one go (empty without a job list).
    std::vector<Level::ItemController*> JobList(const Level::StaffController* staff) const;
    Level::ItemController* BoundPad(const Level::StaffController* staff) const;

private:
    template <class K, class V> using OrderedMap = std::vector<std::pair<K, V>>;

    // Dispatch helpers.
    // A request with a good, a pool and a shelf of it; any other is warned about once per pad.
    bool IsServable(const Level::ItemController* pad);
    // The first count open requests (FindUsedItems) that can be served.
    std::vector<Level::ItemController*> FindServableItems(int count);
    static Engine::Vector3 PadAimPosition(const Level::ItemController* pad);
    // A cabin with visits left, a full stock: nothing to deliver.
    static bool IsSatisfied(const Level::ItemController* pad);
    Level::StaffController* FindStaffAvailableWithInventorys(const Level::ItemController* pad) const;
    Level::StaffController* FindStaffAvailable(const Level::ItemController* pad) const;
    bool SetStaffWithItems(Level::StaffController* staff);
    void SetSatffAvailable(Level::StaffController* staff);
    void WalkToUtility(Level::StaffController* staff, InventoryType good);
    void WalkToItem(Level::StaffController* staff, Level::ItemController* pad);
    void SendHome(Level::StaffController* staff);
    void DeliverCanteenDish(Level::StaffController* waiter, Level::ItemController* table);
    void DeliverToPad(Level::StaffController* staff, Level::ItemController* pad);
    void ServeSpecialGuest(Level::StaffController* courier, Level::UnitController* guest);
    // Takes one carried good of a kind off a staff member (none: null) and re-stacks the rest.
    Level::InventoryController* TakeStaffGood(Level::StaffController* staff, InventoryType type, bool newestFirst);
    // The first staff member bound to a pad the player just served is sent on; false when the
    // drop must end there (the courier's job list ran out).
    bool ReplanBoundStaff(Level::ItemController* pad);

    // Shelves.
    Level::ItemUtilityView* ShelfOf(InventoryType good) const;
    const ItemsMapType* CanteenShelves() const;
    static Level::ItemUtilityView* FindIn(const ItemsMapType& shelves, InventoryType good);

    // Goods.
    Level::InventoryController* GetInventory(InventoryType good, Level::ItemUtilityView& shelf,
                                             Engine::Ref<Engine::Transform> holder);
    Level::InventoryController* CreateInventory(InventoryType good, Engine::Ref<Engine::Transform> holder);
    void FreeRemovedGoods();
    void DestroyAllGoods();

    // The player's side.
    void CreatePlayerInventories();
    void SavePlayerGoodRemoved(InventoryType type);
    void RestackPlayer();
    void PlayerIdleAgain();
    bool IsJoystickTouched() const;
    bool IsLoader(const Level::StaffController* staff) const;
    bool IsCanteenWaiter(const Level::StaffController* staff) const;
    bool IsCourier(const Level::StaffController* staff) const;

    float _tempFlyTime = 0.0f;
    GameManager* _gameManager = nullptr;
    UI::GameView* _gameView = nullptr;
    Injection::Context* _context = nullptr;
    Core::Timer* _timer = nullptr;
    Config::GameConfig* _config = nullptr;
    ::LevelView* _levelView = nullptr;

    std::vector<Level::StaffController*> _staff;
    std::vector<Level::InventoryController*> _inventories;
    std::vector<Level::InventoryController*> _playerInventories;
    std::vector<Level::StaffController*> _staffAvailable;
    std::vector<Level::StaffController*> _repastStaffAvailable;
    OrderedMap<Level::InventoryController*, Level::StaffController*> _inventoryFlyingMap;
    OrderedMap<Level::StaffController*, Level::ItemController*> _staffItemMap;
    OrderedMap<Level::InventoryController*, Level::ItemController*> _inventoryItemMap;
    std::vector<Level::StaffController*> _repastStaffAvailableWithInventorys;
    std::vector<Level::StaffController*> _staffAvailableWithInventorys;
    OrderedMap<Level::StaffController*, std::vector<Level::ItemController*>> _staffWithItems;
    OrderedMap<Level::StaffController*, Level::UnitController*> _runWithUnit;
    std::deque<Level::ItemUtilityView*> QueueIdle;

    std::unique_ptr<Level::UtilityController> _storeroom;
    std::vector<std::unique_ptr<Level::LoaderController>> _loaders;
    std::unique_ptr<Level::RunBrotherController> _courier;
    Level::RunBrotherController* _runBrother = nullptr; // the courier, while it is in service
    // Every good made here, until it is removed; a removed good is freed on the next frame (it
    // may still be raising the event that removed it).
    std::vector<std::unique_ptr<Level::InventoryController>> _goods;
    std::vector<std::unique_ptr<Level::InventoryController>> _removedGoods;
    // Pads whose request can never be served (no good, no pool or no shelf), warned about once.
    std::vector<const Level::ItemController*> _warnedPads;
    // Area deliveries answered 0.2 s after their good left the player (seconds left, answer).
    std::vector<std::pair<float, std::function<void(bool)>>> _pendingAreaDeliveries;
    bool _subscribed = false;
};

} // namespace Game::Modules::Utility
