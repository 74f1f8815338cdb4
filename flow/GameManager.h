/*
 * Gives the parts of a level one place to meet. Modules write their controllers into the public
 * pointers and lists, the find methods look things up for other controllers, and the Fire methods
 * tell subscribers what has happened. Pads are the exception: their list is private and changes
 * through AddItem and RemoveItem, which look after its order. Writing to a public list or pointer
 * fires no event, so whoever registers something must also announce it.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/config/EntityType.h"
#include "data/config/InventoryType.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/core/IDisposable.h"
#include "flow/GameManagerHooks.h"
#include "places/common/ItemType.h"

namespace Game::Config {
// Declared without their headers, since only pointers and references to these types are used here.
// Code that calls into one of them has to include its header itself.
class GameConfig;
class l_PrestigeConfig;
} // namespace Game::Config
namespace Game::Domain {
// Incomplete in this header although a unique_ptr owns it, which is why the destructor is only
// declared below.
class GameModel;
}
namespace Game::Level {
class AreaController;
class BarController;
class BonfireController;
class BonfirePlaceController;
class CanteenController;
class CanteenRepastController;
class CleanerController;
class CleanerUnitView;
class ElevatorController;
class EntityController;
class EntityModel;
class HorseMewsController;
class HorseParkController;
class ItemAdsBoxView;
class ItemController;
class ItemUtilityView;
class LoaderController;
class ParkingController;
class PetController;
class PlayerController;
class ReceptionController;
class RoomController;
class RoomView;
class RunBrotherController;
class ToiletController;
class UnitController;
class UtilityController;
class VipController;
class WaiterController;
} // namespace Game::Level

namespace Game {

// The registry of the hotel level being played, its typed gameplay events, the purchase
// and progression rules and the daily refresh. One instance per played level: the play
// state builds it when play starts and drops it when play ends, so every list, flag and
// subscription dies with the level. The registry holds non-owning pointers: the level
// modules own the controllers they register and empty their lists before they go.
class GameManager : public Engine::Object, public IDisposable {
public:
    using EntityType = ::Game::Config::EntityType;
    using InventoryType = ::Game::Config::InventoryType;

    // Hour of the local day from which the daily tasks renew (the task window counts down
    // to the same hour).
    static constexpr int TaskRenewalHour = 9;

    // Special-need thresholds and odds.
    static constexpr int randomSpecialHasRunManNumMin = 2;
    // RandomRange leaves out its upper bound, so drawing with the pair 2 and 5 as it stands could
    // give 2, 3 or 4, but not 5.
    static constexpr int randomSpecialHasRunManNumMax = 5;
    // By the same rule, 10 and 15 used as the bounds of a draw would give 10 to 14.
    static constexpr int randomSpecialNumMin = 10;
    static constexpr int randomSpecialNumMax = 15;
    static constexpr int randomSpecialRatio = 50;
    static constexpr int randomShareRatio = 10;

    // Loads the saved model with the configuration, builds the progress maxima and runs the
    // daily refresh. The hooks default to the engine random source and the local clock.
    explicit GameManager(::Game::Config::GameConfig& config,
                         GameManagerHooks hooks = GameManagerHooks::Defaults());
    // Must stay out of line while GameModel is only declared here. The unique_ptr member also
    // rules out copying the manager, so there is one registry and not two that drift apart.
    ~GameManager() override;

    // Has no work to do: the constructor already leaves the manager ready for use.
    void Enable();
    void Dispose() override;

    // --- Registry -------------------------------------------------------------------
    std::unique_ptr<::Game::Domain::GameModel> Model;
    ::Game::Config::GameConfig* Config = nullptr;
    // This and the other single controllers start as null and stay so until one is registered, so
    // test them before use. The owner must set its pointer back to null before the controller is
    // destroyed, or later readers would follow a dangling pointer.
    Level::PlayerController* Player = nullptr;
    Level::PetController* Pet = nullptr;
    Level::ReceptionController* Reception = nullptr;
    // The lists hold plain pointers in the order they were added. Nothing here guards them against
    // nulls or duplicates, unlike the pads, so that is up to the code that adds to them.
    std::vector<Level::RoomController*> Rooms;
    std::vector<Level::ToiletController*> Toilets;
    std::vector<Level::AreaController*> Areas;
    Level::ElevatorController* Elevator = nullptr;
    std::vector<Level::EntityController*> Entities;
    Level::UtilityController* Utility = nullptr;
    std::vector<Level::CleanerController*> Cleaners;
    // Keyed lookups only; nothing walks these maps in order.
    std::unordered_map<Level::CleanerUnitView*, Level::RoomView*> CleanerRoomMap;
    std::vector<Level::LoaderController*> Loaders;
    std::vector<Level::UnitController*> Customers;
    std::vector<Level::UnitController*> ParkingCustomers;
    std::vector<Level::UnitController*> SpecialCustomers;
    Level::WaiterController* Waiter = nullptr;
    Level::ParkingController* Parking = nullptr;
    Level::BarController* Bar = nullptr;
    Level::HorseParkController* HorsePark = nullptr;
    std::vector<Level::HorseMewsController*> HorsesMews;
    Level::CanteenController* Canteen = nullptr;
    std::vector<Level::CanteenRepastController*> CanteenRepasts;
    Level::BonfireController* Bonfire = nullptr;
    std::vector<Level::BonfirePlaceController*> BonfirePlaces;
    Level::VipController* Vip = nullptr;
    Level::RunBrotherController* RunBrother = nullptr;
    // Neither the key nor the room is owned. Look entries up with find: operator[] on a missing
    // key would insert a null room.
    std::unordered_map<Level::VipController*, Level::RoomController*> VipCustomerRoomMap;
    // Keyed by the address of the guest, so an entry must go when the guest does. A later guest
    // could be given the same address and would inherit the room.
    std::unordered_map<Level::UnitController*, Level::RoomController*> CustomerRoomMap;
    std::vector<Level::ItemAdsBoxView*> AdsBoxViews;

    // Per-level switches shared by their owners (see each owner for who sets them).
    bool IsRefreshAdsBox = false;
    // Like the flags around it, a plain bool with no event behind it: a change is noticed only by
    // code that reads it again.
    bool IsRefreshMoneyBox = false;
    bool IsRefChickenBloodBox = false;
    bool IsRefreshPetBox = false;
    bool IsRefRunBrotherBox = false;
    bool IsShowAdsUI = false;
    bool IsPanelHoldProgress = false;
    bool IsPlayerStop = false;
    bool IsVIPFlyCash = false;
    bool IsRunSpecial = false;

    // --- Pads in play ---------------------------------------------------------------
    const std::vector<Level::ItemController*>& Items() const { return _items; }
    // Items() returns a reference to the list itself, so a loop over it must not add or remove
    // pads: an insertion or erasure would invalidate its iterators. Pass false for isInvoke to add
    // a pad without firing ITEM_ADDED.
    void AddItem(Level::ItemController* item, bool isInvoke);
    // Fires no event, whereas adding can, so code that has to know of a removal must be told in
    // some other way.
    void RemoveItem(Level::ItemController* item);
    // Walks the list from the front, so its cost grows with the number of pads. AddItem makes the
    // same walk for each pad it adds.
    bool ContainsItem(Level::ItemController* item) const;

    // --- Queries (a target area of -1 matches every area) -----------------------------
    static bool AreaMatch(int targetArea, int area);
    // const covers the manager's own lists and pointers, not what they point at, so a const finder
    // can hand out a controller that the caller may change. The result is not owned and is good
    // only while its module keeps the controller.
    Level::RoomController* FindAvailableRoom() const;
    Level::RoomController* FindCleanRoom() const;
    Level::RoomController* FindNoCleanRoom() const;
    Level::RoomController* FindRoomByNumber(int targetArea, int number) const;
    Level::RoomController* FindRoomByAreaToLast(int targetArea) const;
    Level::ItemController* FindUsedItem(int targetArea, Level::ItemType targetItem) const;
    Level::ItemController* FindUsedHorseMewsItem(int targetArea, Level::ItemType targetItem) const;
    Level::ItemController* FindUsedBonfirePlaceItem(int targetArea, Level::ItemType targetItem) const;
    // Returns a new list, which later calls to AddItem and RemoveItem do not alter. The pads in it
    // are still not owned, so it should not be kept beyond their life.
    std::vector<Level::ItemController*> FindUsedItems(int count) const;
    Level::CanteenRepastController* FindCanteenRepast() const;
    Level::ItemController* FindUsedCanteenRepastItem() const;
    Level::HorseMewsController* FindAvailableMews() const;
    Level::BonfirePlaceController* FindAvailableBonfirePlace() const;
    Level::CanteenRepastController* FindPurchasedCanteenRepast(int number) const;
    Level::HorseMewsController* FindPurchasedHorseMews(int number) const;
    Level::BonfirePlaceController* FindPurchasedBonfirePlace(int number) const;
    Level::CleanerController* FindCleanerByArea(int targetArea) const;
    Level::CleanerController* FindCleaner(EntityType type) const;
    std::vector<Level::LoaderController*> FindPurchasedLoaderByArea(int targetArea) const;
    Level::ToiletController* FindToilet(int area) const;
    Level::AreaController* FindArea(int number) const;
    Level::ItemController* FindClosestUsedItem() const;
    // A place's storeroom pads by goods type, in the order the place listed them.
    using UtilityItemsMap = std::vector<std::pair<InventoryType, Level::ItemUtilityView*>>;
    // The map type is a vector of pairs: finding a goods type means a walk through it, and nothing
    // in the type stops one goods type from appearing twice.
    Level::ItemUtilityView* FindNearestItem(const UtilityItemsMap& itemsMap) const;
    Level::ItemUtilityView* FindNearestItemNone(const std::vector<Level::ItemUtilityView*>& items) const;
    Level::ItemController* FindNearestCabine() const;
    Level::ItemController* FindNearestRepast() const;
    Level::ItemController* FindNearestHorseSaddle() const;
    Level::ItemController* FindNearestBonfireAreaWood() const;
    Level::EntityController* FindClosestEntity(float radius) const;
    Level::RoomController* FindRoomEntity() const;

    // --- Gameplay events --------------------------------------------------------------
    Engine::Event<Engine::Vector3, int, int> ADD_GAME_PROGRESS;
    // The events are public so that listeners can subscribe directly. A listener must leave before
    // it is destroyed, since the manager can outlive it.
    Engine::Event<int> PROGRESS_CHANGED;
    Engine::Event<int> LEVEL_CHANGED;
    Engine::Event<Level::AreaController*> AREA_PURCHASED;
    Engine::Event<EntityType> ENTITY_PURCHASED;
    Engine::Event<Engine::Vector3> FLY_TO_REMOVE_CASH;
    Engine::Event<Level::ItemController*> ITEM_ADDED;
    Engine::Event<Engine::Vector3, int> ON_NOTIFICATION_NEED_LVL;
    Engine::Event<> ELEVATOR_PURCHASED;
    Engine::Event<Level::ItemController*> ON_PLAYER_TRY_DROP_INVENTORY;
    Engine::Event<Level::CleanerController*> CLEANER_PURCHASED;
    Engine::Event<bool, InventoryType> CUSTOMERNEED;
    // The callback arrives by reference and may be a temporary of the caller, so a listener that
    // wants to answer later must copy it.
    Engine::Event<const std::function<void(bool)>&> ISCUSTOMERTOPLACE;
    Engine::Event<> CANTEEN_PURCHASED;
    Engine::Event<> HORSEPARK_PURCHASED;
    Engine::Event<bool> RIDE_SWITCH;
    Engine::Event<> BONFIRE_PURCHASED;
    Engine::Event<> HIDE_ADSBOX;

    // Both deltas are int, so swapping them would compile without a warning. The order here is the
    // one listeners of ADD_GAME_PROGRESS receive.
    void FireAddGameProgress(Engine::Vector3 position, int progressDelta, int progressDeltaPass);
    void FireProgressChanged(int progress);
    void FireLevelChanged(int lvl);
    void FireAreaPurchased(Level::AreaController* area);
    void FireEntityPurchased(EntityType entity);
    // Does more than fire its event: it first runs the UnlockAreaDequeue hook, if one was given.
    void FireFlyToRemoveCash(Engine::Vector3 endPosition);
    void FireNotificationNeedLvl(Engine::Vector3 itemPosition, int lvl);
    void FireElevatorPurchased();
    void FirePlayerTryDropInventory(Level::ItemController* item);
    void FireCleanerPurchased(Level::CleanerController* cleaner);
    void FireCustomerNeed(bool isNeed, InventoryType type);
    // Reads like a question but returns void; the bool comes back through action.
    void IsCustomerToPlace(const std::function<void(bool)>& action);
    void FirePlayerBuyCanteen();
    void FirePlayerBuyHorsePark();
    void FirePlayerRideSwitch(bool isRide);
    void FirePlayerBuyBonfire();
    void HideAdsBoxs();

    // --- Purchase and progression rules -------------------------------------------------
    bool IsPurchasable(const Level::EntityModel& model, EntityType type) const;
    // Takes the same model and type as IsPurchasable, while the variants below take only an id.
    bool IsPreUpdatable(const Level::EntityModel& model, EntityType type) const;
    bool IsPreUpdatable_Area(int id) const;
    bool IsPreUpdatable_Room(int id) const;
    bool IsPreUpdatable_Reset(int id) const;
    bool IsPreUpdatable_Loader(int id) const;
    bool IsPreUpdatable_Cleansr(int id) const;
    bool IsPreUpdatable_Reception(int id) const;
    bool IsPreUpdatable_Special(int id) const;

    // The constructor calls this once the configuration and model are in place.
    void InitMaxProgress();
    int MaxProgress(int currentLvl) const;
    // Points at a const row, so callers can read the prestige settings but not change them through
    // it.
    const ::Game::Config::l_PrestigeConfig* Wang() const;
    int MaxLevels() const;
    bool IsMaxLevels() const;
    bool IsMaxWang() const;
    int IndexLevels(int prestigeLv) const;
    int LoadlvPrestige(int lv) const;
    int AreaLvToPrestigeArea(int lv) const;

    // Not const, unlike its two neighbours, so it cannot be called through a const reference to
    // the manager.
    bool IslimitChickBlood();
    bool IslimitPet() const;
    bool IslimitRunBrother() const;

    void SaveUpGrades();
    int LoadUpGrades() const;
    void UpGradesClear(int hotel);

    void CompassAddRadioMsg(int tag, Engine::Ref<Engine::Transform> tra);
    // Not const either, so a const reference to the manager can read CompassTagetDic but not ask
    // for the target.
    Engine::Ref<Engine::Transform> GetCompassRefTarget();
    std::map<int, Engine::Ref<Engine::Transform>> CompassTagetDic;

    // Not const, so treat a call as one that may change the manager's state and do not repeat it
    // just to read the answer again.
    bool IsSpecialNeed();
    // A uniform integer in [min, max) from the level's random source (the guests' choices).
    int RandomRange(int min, int max) const { return _hooks.RandomRange(min, max); }
    bool IsComSpecialNeed(int index) const;
    bool IsSpecialNeedMust() const { return _isSpecialNeedMust; }
    void SetIsSpecialNeedMust(bool value);
    bool IsSpecialNeedhighProbability() const { return _isSpecialNeedhighProbability; }
    // Only stores the flag: no event fires and no other state changes with it.
    void SetIsSpecialNeedhighProbability(bool value) { _isSpecialNeedhighProbability = value; }

    bool GetShareProbability() const;
    void SetShareProbability(bool isShare);
    int RandomShareIndex() const { return randomShareIndex; }

    // const speaks for the manager only; the room view comes in as a pointer through which it can
    // be changed.
    void UpdateRoomTopActive(Level::RoomView* roomView, bool isActive) const;

    // --- Daily refresh ---------------------------------------------------------------
    void RefInitializeDate();
    std::string LoadToday() const;
    std::string LoadHour() const;
    bool IsRefTask() const;
    bool IsShopDay() const;
    bool IsSiginDay() const;
    // The device's local time (the daily refresh's clock; windows count down by it).
    std::tm Now() const;

private:
    int CurrentHotel() const;
    int CurrentPrestige() const;
    // Level of the current hotel's stage-1 prestige row (the length of a stage + 1); 0 without one.
    int StageOneLevel() const;
    // hotel and prestige are both int and stand side by side, so a swap would compile; PlaceLvl
    // takes its arguments in the same order.
    bool IsPlacePurchased(int hotel, int prestige, EntityType type, int number) const;
    int PlaceLvl(int hotel, int prestige, EntityType type, int number) const;
    bool RandomRatio(int percent) const;
    Engine::Vector3 PlayerFigurePosition() const;
    Engine::Vector3 PlayerTransformPosition() const;

    void RefreshDayTasks();
    void RefreshShopCounters();
    void RefreshDefaultKnapsack();

    // AddItem lets in no null and no duplicate, and puts saddle and wood pads in front. A search
    // that keeps the first of equally near pads therefore favours them, so do not sort or reorder
    // this list.
    std::vector<Level::ItemController*> _items;
    // RandomRange and LocalTime are set once the constructor has run and can be called directly.
    // UnlockAreaDequeue may stay empty and needs a test before each call.
    GameManagerHooks _hooks;

    // An empty optional means that the table has not been built, which differs from a table
    // without rows. Reading through it while empty is undefined behaviour.
    std::optional<std::map<int, int>> _progressMaxMap;
    int _randomSpecialIndex = 0;
    bool _isSpecialNeedhighProbability = false;
    bool _isSpecialNeedMust = false;
    bool isCleanerUnlock = false;
    // Starts at 0 with each new manager and is read from outside through RandomShareIndex.
    int randomShareIndex = 0;
};

} // namespace Game
