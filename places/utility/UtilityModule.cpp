/*
 * Carries goods from shelves to the pads and guests that want them, using loaders, canteen waiters
 * and one courier. A request enters at OnItemAdded, which picks a carrier and sends it to a shelf;
 * from there arrival and flight-end events drive the work through picking up, walking, handing
 * over and looking for the next request. Maps keyed by carrier or by good hold what is under way:
 * the job list, the bound pad, the guest to serve and the goods in flight. The module owns the
 * goods in _goods, while carriers and maps hold plain pointers to them. Initialize makes the
 * subscriptions and Dispose undoes them.
 */
#include "places/utility/UtilityModule.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "characters/common/LoaderUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/courier/RunBrotherController.h"
#include "characters/courier/RunBrotherView.h"
#include "characters/common/UnitController.h"
#include "characters/goods/InventoryController.h"
#include "characters/goods/InventoryView.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/ComponentPoolFactory.h"
#include "framework/core/Context.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "places/canteen/CanteenController.h"
#include "places/common/ItemBonfireAreaWoodController.h"
#include "places/common/ItemCanteenRepastView.h"
#include "places/common/ItemController.h"
#include "places/common/ItemHorseParkSaddleController.h"
#include "places/common/ItemRepastController.h"
#include "places/common/ItemToiletController.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/LoaderController.h"
#include "places/utility/GoodsLists.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityView.h"

namespace Game::Modules::Utility {

using Config::ConstConfig;
using Config::InventoryType;
using Events::EventManager;
using Level::InventoryController;
using Level::ItemController;
using Level::ItemUtilityView;
using Level::LoaderController;
using Level::StaffController;
using Level::UnitController;

namespace {

// Handlers are added once however often a carrier is sent again.
template <class E, class D> void Subscribe(E& event, D delegate) {
    event -= delegate;
    event += delegate;
}

bool CarriesKind(const StaffController& staff, InventoryType type) {
    return std::any_of(staff.InventoryControllers.begin(), staff.InventoryControllers.end(),
                       [type](const InventoryController* good) { return good && good->Type == type; });
}

} // namespace

UtilityModule::UtilityModule(Engine::Ref<UtilityModuleView> view) : Module(view) {}

UtilityModule::~UtilityModule() {
    Dispose();
}

Injection::InjectFieldList UtilityModule::InjectFields() const {
    return Injection::Inject<&UtilityModule::_gameManager, &UtilityModule::_gameView, &UtilityModule::_context,
                             &UtilityModule::_timer, &UtilityModule::_config, &UtilityModule::_levelView>();
}

// --- Building and tearing down ------------------------------------------------------------------

void UtilityModule::Initialize() {
    // A storeroom that fails to build is logged and left null, and the module carries on without
    // it: the methods that use _storeroom test it first, and ShelfOf then finds no shelf for its
    // goods.
    if (_view && _view->UtilityView) {
        try {
            _storeroom = std::make_unique<Level::UtilityController>(_view->UtilityView, *_context);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
        }
    }
    if (_storeroom) {
        _gameManager->Utility = _storeroom.get();
        _gameManager->Entities.push_back(_storeroom.get());
    }
    CreatePlayerInventories();
    SetTrashActive();
    SetCustomerNeedActive(false, InventoryType::None);

    if (_view) {
        for (const Engine::Ref<Level::LoaderView>& view : _view->LoaderViews) {
            if (!view) continue;
            std::unique_ptr<LoaderController> loader;
            // One loader that fails to build is logged and skipped, so the views after it still
            // get theirs.
            try {
                loader = std::make_unique<LoaderController>(view, *_context);
            } catch (const std::exception& error) {
                Engine::Log::Error(error.what());
                continue;
            }
            // The pointer is taken before the move. _loaders owns the loader; the game manager's
            // list and _staff borrow it, which is why Dispose empties both of those lists.
            LoaderController* built = loader.get();
            _loaders.push_back(std::move(loader));
            _gameManager->Loaders.push_back(built);
            _staff.push_back(built);
            // Subscribed before InitializeStaff, so a purchase raised from inside that call still
            // reaches the handler.
            built->ON_PURCHASED += {this, &UtilityModule::OnStaffPurchased};
            built->InitializeStaff();
        }
    }
    if (_view && _view->RunBrotherView) {
        try {
            _courier = std::make_unique<Level::RunBrotherController>(_view->RunBrotherView, *_context);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
        }
    }
    if (_courier) {
        // _courier owns the object and _runBrother is the plain pointer used everywhere else.
        // Adding it to _staff lets Dispose treat it together with the loaders.
        _runBrother = _courier.get();
        _gameManager->RunBrother = _runBrother;
        _staff.push_back(_runBrother);
        _runBrother->ON_PURCHASED += {this, &UtilityModule::OnRunPurchased};
    }

    _gameManager->ITEM_ADDED += {this, &UtilityModule::OnItemAdded};
    _gameManager->CUSTOMERNEED += {this, &UtilityModule::SetCustomerNeedActive};
    _gameManager->ON_PLAYER_TRY_DROP_INVENTORY += {this, &UtilityModule::OnPlayerTryDropInventory};
    _gameManager->RIDE_SWITCH += {this, &UtilityModule::RideSwitch};
    EventManager& bus = EventManager::Instance();
    bus.onEvent(ConstConfig::Player_ON_IDLE, this, [this](const std::any& payload) { OnPlayerIdle(payload); });
    bus.onEvent(ConstConfig::Event_InventoryArea, this,
                [this](const std::any& payload) { OnPlayerTryDropInventoryArea(payload); });
    bus.onEvent(ConstConfig::Event_AlreadySwitchPifu, this,
                [this](const std::any& payload) { SwitchPifuCreateInventory(payload); });
    bus.onEvent(ConstConfig::Event_SpecialNeedState, this, [this](const std::any& payload) { OverSpecialNeed(payload); });
    _timer->TICK() += {this, &UtilityModule::OnTick};
    _subscribed = true;
    // A hire time saved by an earlier run resumes: the courier starts working at once.
    if (_runBrother && _runBrother->IsPurchased) FindSpecialNeedOrItem(_runBrother);
}

void UtilityModule::Dispose() {
    // The destructor calls Dispose too. Clearing the flag first makes a second run return at once
    // instead of tearing down twice.
    if (!_subscribed) return;
    _subscribed = false;
    _gameManager->ITEM_ADDED -= {this, &UtilityModule::OnItemAdded};
    _gameManager->CUSTOMERNEED -= {this, &UtilityModule::SetCustomerNeedActive};
    _gameManager->ON_PLAYER_TRY_DROP_INVENTORY -= {this, &UtilityModule::OnPlayerTryDropInventory};
    _gameManager->RIDE_SWITCH -= {this, &UtilityModule::RideSwitch};
    EventManager& bus = EventManager::Instance();
    for (std::string_view name : {ConstConfig::Player_ON_IDLE, ConstConfig::Event_InventoryArea,
                                  ConstConfig::Event_AlreadySwitchPifu, ConstConfig::Event_SpecialNeedState})
        bus.offEvent(name, this);
    _timer->TICK() -= {this, &UtilityModule::OnTick};

    // Loaders and the courier share this list but use different purchase handlers, so both are
    // taken off each carrier before it is disposed.
    for (StaffController* staff : _staff) {
        staff->ON_PURCHASED -= {this, &UtilityModule::OnStaffPurchased};
        staff->ON_PURCHASED -= {this, &UtilityModule::OnRunPurchased};
        staff->ON_ARRIVED_HOME -= {this, &UtilityModule::OnStaffArrivedHome};
        staff->ON_ARRIVED_TO_ITEM -= {this, &UtilityModule::OnStaffArrivedToItem};
        staff->ON_ARRIVED_TO_UTILITY -= {this, &UtilityModule::OnStaffArrivedToUtility};
        staff->Dispose();
    }
    for (const auto& loader : _loaders)
        _gameManager->RemoveItem(loader->ItemBuyUpdate());
    // Goods in flight end here too: their views go at once, so no flight ends after the module.
    DestroyAllGoods();
    _pendingAreaDeliveries.clear();
    QueueIdle.clear();
    // Emptied after DestroyAllGoods, which walks _staff to reset what the carriers hold; the other
    // way round, they would keep pointers to freed goods.
    _staff.clear();
    _gameManager->Loaders.clear();
    // Cleared if it still points at this module's courier, so a courier registered by someone else
    // stays in place. The Utility pointer below follows the same rule.
    if (_gameManager->RunBrother == _runBrother) _gameManager->RunBrother = nullptr;
    _runBrother = nullptr;

    // Goods carried when a level is left are lost.
    _gameManager->Model->InventoryTypes().clear();
    _gameManager->Model->Save();

    if (_storeroom) {
        _storeroom->Dispose();
        Lists::Erase(_gameManager->Entities, static_cast<Level::EntityController*>(_storeroom.get()));
        if (_gameManager->Utility == _storeroom.get()) _gameManager->Utility = nullptr;
    }
}

// --- Requests -----------------------------------------------------------------------------------

InventoryType UtilityModule::GetHotelInventoryType(const ItemController* pad) const {
    // The pad's class decides the good, and for a toilet the hotel number does too: hotel 2 gives
    // MilkTea, a number outside 1 to 3 gives None. A null pad or another kind of pad also gives
    // None, which IsServable refuses.
    if (pad == nullptr) return InventoryType::None;
    if (dynamic_cast<const Level::ItemToiletController*>(pad)) {
        switch (_gameManager->Model->Hotel()) {
        case 1:
            return InventoryType::Booze;
        case 2:
            return InventoryType::MilkTea;
        case 3:
            return InventoryType::Elixir;
        default:
            return InventoryType::None;
        }
    }
    // The second dish is named once the first is no longer wanted: a Canteen1Count of 2 gives
    // Canteen1, a count of 0 gives Canteen2, whatever Canteen2Count says.
    if (const auto* table = dynamic_cast<const Level::ItemRepastController*>(pad))
        return table->Canteen1Count <= 0 ? InventoryType::Canteen2 : InventoryType::Canteen1;
    if (dynamic_cast<const Level::ItemHorseParkSaddleController*>(pad)) return InventoryType::Saddle;
    if (dynamic_cast<const Level::ItemBonfireAreaWoodController*>(pad)) return InventoryType::Wood;
    return InventoryType::None;
}

// A request can be served when its good is known, the view has a pool to make it from and a shelf
// stands somewhere to fetch it at. Refused pads are remembered by pointer, so the warning appears
// once for a pad however often it is looked at again.
bool UtilityModule::IsServable(const ItemController* pad) {
    const InventoryType good = GetHotelInventoryType(pad);
    if (good != InventoryType::None && _view && _view->PoolOf(good) && ShelfOf(good)) return true;
    if (std::find(_warnedPads.begin(), _warnedPads.end(), pad) == _warnedPads.end()) {
        _warnedPads.push_back(pad);
        Engine::Log::Warning("Goods: a delivery request for good " + std::to_string(static_cast<int>(good)) +
                             " has no pool or shelf in this hotel; nobody is sent");
    }
    return false;
}

std::vector<ItemController*> UtilityModule::FindServableItems(int count) {
    std::vector<ItemController*> found;
    if (count <= 0) return found;
    // The limit passed here is the size of the whole item list, and the cut to count comes after
    // the filter. With count 2 and waiting pads X, A, B, where X cannot be served, the result is A
    // and B; cutting first would have left A alone.
    for (ItemController* pad : _gameManager->FindUsedItems(static_cast<int>(_gameManager->Items().size()))) {
        if (!IsServable(pad)) continue;
        found.push_back(pad);
        if (static_cast<int>(found.size()) >= count) break;
    }
    return found;
}

// Returns a copy, so a caller may change the result without touching the claimed jobs. The
// const_cast merely fits the map's key type; the carrier is not altered.
std::vector<ItemController*> UtilityModule::JobList(const StaffController* staff) const {
    auto it = Lists::FindKey(_staffWithItems, const_cast<StaffController*>(staff));
    return it == _staffWithItems.end() ? std::vector<ItemController*>{} : it->second;
}

// The pad this carrier will hand its next good to, or null if none is bound. The binding ends on
// arrival, in OnStaffArrivedToItem.
ItemController* UtilityModule::BoundPad(const StaffController* staff) const {
    auto it = Lists::FindKey(_staffItemMap, const_cast<StaffController*>(staff));
    return it == _staffItemMap.end() ? nullptr : it->second;
}

bool UtilityModule::IsLoader(const StaffController* staff) const {
    return dynamic_cast<const LoaderController*>(staff) != nullptr;
}

bool UtilityModule::IsCanteenWaiter(const StaffController* staff) const {
    const auto* loader = dynamic_cast<const LoaderController*>(staff);
    return loader != nullptr && loader->Model->IsCanteenWriter;
}

bool UtilityModule::IsCourier(const StaffController* staff) const {
    // The null test matters when there is no courier: a null carrier would otherwise equal a null
    // _runBrother.
    return staff != nullptr && staff == _runBrother;
}

// --- Shelves ------------------------------------------------------------------------------------

ItemUtilityView* UtilityModule::FindIn(const ItemsMapType& shelves, InventoryType good) {
    // Null means either that the good has no entry or that its entry holds no shelf; callers treat
    // both as no shelf.
    for (const auto& [type, shelf] : shelves)
        if (type == good) return shelf;
    return nullptr;
}

const UtilityModule::ItemsMapType* UtilityModule::CanteenShelves() const {
    return _gameManager->Canteen ? &_gameManager->Canteen->ItemsMap : nullptr;
}

ItemUtilityView* UtilityModule::ShelfOf(InventoryType good) const {
    // The two dishes stand on the canteen's shelves and the other goods in the storeroom. Either
    // place may be absent, which gives null and makes IsServable refuse the request.
    if (good == InventoryType::Canteen1 || good == InventoryType::Canteen2) {
        const ItemsMapType* canteen = CanteenShelves();
        return canteen ? FindIn(*canteen, good) : nullptr;
    }
    return _storeroom ? FindIn(_storeroom->ItemsMap, good) : nullptr;
}

void UtilityModule::SetCustomerNeedActive(bool needed, InventoryType good) {
    if (!_storeroom) return;
    for (const auto& [type, shelf] : _storeroom->ItemsMap) {
        if (!shelf) continue;
        Engine::GameObject* marker = shelf->Marker().Get();
        if (!marker) continue;
        // With None the needed flag is ignored and the markers of special-need shelves are hidden.
        // With a real good, the markers of that good's shelves follow the flag and the others stay
        // as they are: (true, Saddle) shows Saddle's marker, (false, None) hides the special ones.
        if (good == InventoryType::None) {
            if (shelf->IsCustomerSpecialNeed()) marker->SetActive(false);
        } else if (type == good) {
            marker->SetActive(needed);
        }
    }
}

// --- Goods --------------------------------------------------------------------------------------

InventoryController* UtilityModule::CreateInventory(InventoryType good, Engine::Ref<Engine::Transform> holder) {
    // Gives null when there is no view or pool, when the template is not valid or when the made
    // object lacks an InventoryView, so callers test the result before using it.
    UI::Pool::ComponentPoolFactory* pool = _view ? _view->PoolOf(good) : nullptr;
    const Engine::Template model = pool ? pool->InventoryTemplate() : Engine::Template();
    if (!model.IsValid()) return nullptr;
    const Engine::Ref<Engine::GameObject> object = Engine::Instantiate(model, holder.Get());
    const Engine::Ref<Level::InventoryView> view = object ? object->GetComponent<Level::InventoryView>() : nullptr;
    if (!view) {
        Engine::Log::Error("Goods: the model of good " + std::to_string(static_cast<int>(good)) +
                           " has no InventoryView");
        // No list refers to the object yet, so it has to be destroyed here or it would stay in the
        // scene under the holder.
        if (object) Engine::SceneObject::DestroyImmediate(object);
        return nullptr;
    }
    auto controller = std::make_unique<InventoryController>(view, good, *_context);
    InventoryController* made = controller.get();
    // From here on FireRemove leads to RemoveInventory. _goods becomes the owner, and the returned
    // pointer is a loan that ends when the good is removed.
    made->ON_REMOVE += {this, &UtilityModule::RemoveInventory};
    _goods.push_back(std::move(controller));
    return made;
}

InventoryController* UtilityModule::GetInventory(InventoryType good, ItemUtilityView& shelf,
                                                 Engine::Ref<Engine::Transform> holder) {
    InventoryController* made = CreateInventory(good, holder);
    // The good is already a child of the carrier's holder but is placed at the shelf, so that the
    // flight that follows starts there.
    if (made && made->View) made->View->SetPosition(shelf.AimPosition());
    return made;
}

// Takes a good out of play; one that _goods no longer holds is ignored, so a repeated call does no
// harm. The carrier's own list is not touched here, so callers take the good out of it before they
// fire the removal.
void UtilityModule::RemoveInventory(InventoryController* good) {
    auto owned = std::find_if(_goods.begin(), _goods.end(), [good](const auto& entry) { return entry.get() == good; });
    if (owned == _goods.end()) return;
    good->ON_REMOVE -= {this, &UtilityModule::RemoveInventory};
    good->Dispose();
    Lists::Erase(_inventories, good);
    if (Level::InventoryView* view = good->View.Get()) Engine::SceneObject::DestroyImmediate(view->gameObject());
    // It may still be raising the event that removed it: freed on the next frame.
    _removedGoods.push_back(std::move(*owned));
    // The slot is null after the move above, so erasing it frees nothing; the controller lives on
    // in _removedGoods.
    _goods.erase(owned);
}

void UtilityModule::FreeRemovedGoods() {
    _removedGoods.clear();
}

void UtilityModule::DestroyAllGoods() {
    for (const auto& good : _goods) {
        // Handlers come off before Dispose, so that nothing raised during it can enter
        // RemoveInventory and erase from _goods while this loop walks it.
        good->ON_REMOVE -= {this, &UtilityModule::RemoveInventory};
        good->ON_FLY_END.Clear();
        good->Dispose();
        if (Level::InventoryView* view = good->View.Get()) Engine::SceneObject::DestroyImmediate(view->gameObject());
    }
    _inventories.clear();
    _playerInventories.clear();
    _inventoryFlyingMap.clear();
    _inventoryItemMap.clear();
    // The list and the counter describe the same load and are reset together; the code that picks
    // up or hands over goods also changes both.
    for (StaffController* staff : _staff) {
        staff->InventoryControllers.clear();
        staff->Inventories = 0;
    }
    // The goods join those already waiting to be freed and go at once, without the wait for the
    // next frame that a single removal needs.
    _removedGoods.insert(_removedGoods.end(), std::make_move_iterator(_goods.begin()),
                         std::make_move_iterator(_goods.end()));
    _goods.clear();
    _removedGoods.clear();
}

// Takes one good of the type out of the carrier's hands, without destroying it; the caller fires
// the removal. With Wood, Saddle, Wood carried, newestFirst gives the third and otherwise the
// first. If the type is not carried, the result is null and nothing changes.
InventoryController* UtilityModule::TakeStaffGood(StaffController* staff, InventoryType type, bool newestFirst) {
    std::vector<InventoryController*>& carried = staff->InventoryControllers;
    InventoryController* taken = nullptr;
    if (newestFirst) {
        auto it = std::find_if(carried.rbegin(), carried.rend(),
                               [type](const InventoryController* good) { return good && good->Type == type; });
        if (it != carried.rend()) taken = *it;
    } else {
        auto it = std::find_if(carried.begin(), carried.end(),
                               [type](const InventoryController* good) { return good && good->Type == type; });
        if (it != carried.end()) taken = *it;
    }
    if (!taken) return nullptr;
    Lists::Erase(carried, taken);
    staff->Inventories -= 1;
    // Called after the erase, so the carrier lays out the goods that remain.
    staff->RemoveInventoryLocalPosition(carried);
    return taken;
}

// --- Dispatch -----------------------------------------------------------------------------------

StaffController* UtilityModule::FindStaffAvailableWithInventorys(const ItemController* pad) const {
    // Tables are served from the waiters' list and other pads from the loaders' list, so the two
    // groups do not take each other's requests.
    const bool table = dynamic_cast<const Level::ItemRepastController*>(pad) != nullptr;
    for (StaffController* staff : table ? _repastStaffAvailableWithInventorys : _staffAvailableWithInventorys)
        if (staff->Inventories > 0) return staff;
    return nullptr;
}

StaffController* UtilityModule::FindStaffAvailable(const ItemController* pad) const {
    if (dynamic_cast<const Level::ItemRepastController*>(pad)) {
        // Free waiters are searched twice, first for one who is out and then for one at home. If A
        // is at home and B is out, both without a target, B is taken even when A is listed first.
        for (StaffController* staff : _repastStaffAvailable)
            if (staff->TargetInventory() == InventoryType::None && !staff->IsAtHome) return staff;
        for (StaffController* staff : _repastStaffAvailable)
            if (staff->TargetInventory() == InventoryType::None) return staff;
        return nullptr;
    }
    for (StaffController* staff : _staffAvailable)
        if (staff->TargetInventory() == InventoryType::None) return staff;
    return nullptr;
}

// The way in for a request, whether new or found again after a delivery. It tries a carrier that
// still holds goods, then an empty one, and at last the courier. A pad taken off the manager's
// list counts as claimed, so that no second carrier is sent for it.
void UtilityModule::OnItemAdded(ItemController* pad) {
    if (!pad || pad->Type() != Level::ItemType::DropInventory) return;
    // A request nobody can fetch for is never claimed nor sent (warned once per pad).
    if (!IsServable(pad)) return;
    const InventoryType good = GetHotelInventoryType(pad);
    const bool table = dynamic_cast<Level::ItemRepastController*>(pad) != nullptr;

    if (StaffController* carrier = FindStaffAvailableWithInventorys(pad)) {
        std::vector<StaffController*>& withGoods = table ? _repastStaffAvailableWithInventorys : _staffAvailableWithInventorys;
        std::vector<StaffController*>& empty = table ? _repastStaffAvailable : _staffAvailable;
        if (table) _gameManager->RemoveItem(pad);
        Lists::Erase(withGoods, carrier);
        // With a loaded carrier on the job, the idle ones who are out go home. The loops walk
        // copies, so that a change to the lists during SendHome cannot break the iteration.
        for (StaffController* other : std::vector<StaffController*>(withGoods))
            if (!other->IsAtHome) SendHome(other);
        for (StaffController* other : std::vector<StaffController*>(empty))
            if (!other->IsAtHome) SendHome(other);
        Lists::SetKey(_staffItemMap, carrier, pad);
        // A carrier that already holds the wanted good skips the shelf and walks straight to the
        // pad, which is claimed now.
        if (CarriesKind(*carrier, good)) {
            _gameManager->RemoveItem(pad);
            WalkToItem(carrier, pad);
            return;
        }
        // A waiter works from its bound pad alone, while a loader needs a job list first. If
        // SetStaffWithItems returns false it has already sent the loader home, so nothing more is
        // done.
        if (IsCanteenWaiter(carrier) || SetStaffWithItems(carrier)) WalkToUtility(carrier, good);
        return;
    }

    StaffController* free = FindStaffAvailable(pad);
    if (!free) {
        // The request is not claimed here. The courier, if hired and idle, makes his own search,
        // which puts waiting guests before pads; otherwise the request stays on the manager's list
        // for a later search.
        if (_runBrother && _runBrother->IsPurchased && !_runBrother->IsWork) FindSpecialNeedOrItem(_runBrother);
        return;
    }
    if (IsCanteenWaiter(free)) {
        Lists::Erase(_repastStaffAvailable, free);
        // A waiter who is still bound keeps the earlier pad, and the new one stays unclaimed. The
        // good to fetch is nevertheless the one worked out for the new request.
        if (!BoundPad(free)) {
            Lists::SetKey(_staffItemMap, free, pad);
            _gameManager->RemoveItem(pad);
        }
        WalkToUtility(free, good);
        return;
    }
    // Taken off the free list before the jobs are gathered; if there turn out to be none,
    // SetStaffWithItems puts the loader back.
    Lists::Erase(_staffAvailable, free);
    if (SetStaffWithItems(free)) WalkToUtility(free, good);
}

bool UtilityModule::SetStaffWithItems(StaffController* staff) {
    // A batch in progress is kept as it is and no more requests are added to it. DeliverToPad
    // erases the entry when the last job is done, which lets a new batch be claimed.
    if (Lists::FindKey(_staffWithItems, staff) != _staffWithItems.end()) return true;
    std::vector<ItemController*> requests = FindServableItems(staff->InventoryMax());
    if (requests.empty()) {
        SetSatffAvailable(staff);
        SendHome(staff);
        return false;
    }
    // The whole batch is claimed at once: with room for 3 and five servable requests, three leave
    // the manager's list and two remain for others. This comes before the move below, which
    // empties the vector.
    for (ItemController* pad : requests)
        _gameManager->RemoveItem(pad);
    Lists::SetKey(_staffWithItems, staff, std::move(requests));
    return true;
}

void UtilityModule::SetSatffAvailable(StaffController* staff) {
    // These lists hold loaders and waiters; a carrier that is no LoaderController is left out, and
    // the courier is tracked by IsWork instead.
    if (!IsLoader(staff)) return;
    const bool waiter = IsCanteenWaiter(staff);
    std::vector<StaffController*>* list = nullptr;
    // Those still holding goods go to a separate list, which OnItemAdded searches first. Their
    // target is kept, whereas an empty carrier's is reset to None, because FindStaffAvailable
    // passes over carriers with a target.
    if (staff->Inventories != 0) {
        list = waiter ? &_repastStaffAvailableWithInventorys : &_staffAvailableWithInventorys;
    } else {
        staff->SetTargetInventory(InventoryType::None);
        list = waiter ? &_repastStaffAvailable : &_staffAvailable;
    }
    // The same carrier can be reported free more than once; a second entry would let it be picked
    // again while already at work.
    if (!Lists::Contains(*list, staff)) list->push_back(staff);
}

void UtilityModule::SendHome(StaffController* staff) {
    Subscribe(staff->ON_ARRIVED_HOME, Engine::Delegate<void(StaffController*)>(this, &UtilityModule::OnStaffArrivedHome));
    staff->WalkHome();
}

void UtilityModule::WalkToItem(StaffController* staff, ItemController* pad) {
    // The handler is attached before the walk starts, so an arrival raised from inside the walk
    // call is heard as well.
    Subscribe(staff->ON_ARRIVED_TO_ITEM,
              Engine::Delegate<void(StaffController*)>(this, &UtilityModule::OnStaffArrivedToItem));
    const Engine::Ref<Engine::Transform> at = pad->Transform();
    staff->WalkToItem(at ? at->position() : Engine::Vector3::zero());
}

void UtilityModule::WalkToUtility(StaffController* staff, InventoryType good) {
    // Set before the shelf is looked up: OnStaffArrivedToUtility reads the target to know what to
    // take, and a target other than None marks the carrier as busy.
    staff->SetTargetInventory(good);
    ItemUtilityView* shelf = ShelfOf(good);
    if (!shelf) return; // no shelf of that good: the carrier stays where it is
    Subscribe(staff->ON_ARRIVED_TO_UTILITY,
              Engine::Delegate<void(StaffController*)>(this, &UtilityModule::OnStaffArrivedToUtility));
    staff->WalkToUtility(shelf->Position());
}

void UtilityModule::OnStaffArrivedToUtility(StaffController* staff) {
    staff->ON_ARRIVED_TO_UTILITY -= {this, &UtilityModule::OnStaffArrivedToUtility};
    // A full carrier takes nothing more and goes to deliver: to its bound pad, else to the last
    // job on its list, which is then bound. With neither, it becomes available again and goes
    // home.
    if (staff->Inventories >= staff->InventoryMax()) {
        ItemController* target = BoundPad(staff);
        if (!target) {
            auto jobs = Lists::FindKey(_staffWithItems, staff);
            if (jobs != _staffWithItems.end() && !jobs->second.empty()) {
                target = jobs->second.back();
                Lists::SetKey(_staffItemMap, staff, target);
            }
        }
        if (!target) {
            SetSatffAvailable(staff);
            SendHome(staff);
            return;
        }
        WalkToItem(staff, target);
        return;
    }
    ItemUtilityView* shelf = ShelfOf(staff->TargetInventory());
    if (!shelf) return;
    InventoryController* good = GetInventory(staff->TargetInventory(), *shelf, staff->InventoryHolder());
    if (!good) return;
    // While it flies, the good is not yet in the carrier's list or counter; this entry is what
    // tells OnStaffGetInventory who is waiting for it.
    Lists::SetKey(_inventoryFlyingMap, good, staff);
    good->ON_FLY_END += {this, &UtilityModule::OnStaffGetInventory};
    // The current count serves as the index of the place to fly to: a carrier with 2 goods passes
    // 2, the third place counting from 0.
    good->Fly(staff->GetStaffInventoryPosition(*good, staff->Inventories), ShelfFlightTime);
}

// Runs when a good reaches the carrier's hands: it joins the load, and then the carrier either
// fetches the next one or sets off to deliver. A good without a flight entry is ignored.
void UtilityModule::OnStaffGetInventory(InventoryController* good) {
    good->ON_FLY_END -= {this, &UtilityModule::OnStaffGetInventory};
    auto flying = Lists::FindKey(_inventoryFlyingMap, good);
    if (flying == _inventoryFlyingMap.end()) return;
    StaffController* staff = flying->second;
    _inventoryFlyingMap.erase(flying);
    good->Idle();
    const Engine::Vector3 local = staff->GetInventoryLocalPosition(*good);
    if (Level::InventoryView* view = good->View.Get()) view->transform().SetLocalPosition(local);
    _inventories.push_back(good);
    staff->InventoryControllers.push_back(good);
    staff->Inventories += 1;

    if (IsCanteenWaiter(staff)) {
        auto* table = dynamic_cast<Level::ItemRepastController*>(BoundPad(staff));
        // Dishes are fetched until the load matches the order or the hands are full. For a table
        // wanting one of each and a waiter with room for 2, the first Canteen1 meets its count, so
        // Canteen2 is fetched next; after that the load is 2 and the waiter walks to the table.
        if (table && staff->Inventories < staff->InventoryMax()) {
            const auto count = [staff](InventoryType type) {
                return static_cast<int>(std::count_if(staff->InventoryControllers.begin(), staff->InventoryControllers.end(),
                                                      [type](const InventoryController* g) { return g->Type == type; }));
            };
            if (count(InventoryType::Canteen1) < table->Canteen1Count) {
                WalkToUtility(staff, InventoryType::Canteen1);
                return;
            }
            if (count(InventoryType::Canteen2) < table->Canteen2Count) {
                WalkToUtility(staff, InventoryType::Canteen2);
                return;
            }
        }
        if (table)
            WalkToItem(staff, table);
        else
            SendHome(staff);
        return;
    }
    if (IsCourier(staff) && good->View && good->View->IsCustomerSpecialNeed) {
        // The courier brings a special good to the first waiting guest. The guest goes into
        // _runWithUnit, since guest and pad arrivals share one handler that tells them apart by
        // this map.
        if (!_gameManager->SpecialCustomers.empty()) {
            UnitController* guest = _gameManager->SpecialCustomers.front();
            Lists::SetKey(_runWithUnit, staff, guest);
            Subscribe(staff->ON_ARRIVED_TO_ITEM,
                      Engine::Delegate<void(StaffController*)>(this, &UtilityModule::OnStaffArrivedToItem));
            _runBrother->WalkToGuest(guest->View ? guest->View->transform().position() : Engine::Vector3::zero());
            return;
        }
        // Nobody needs it any more.
        if (InventoryController* dropped = TakeStaffGood(staff, good->Type, false)) dropped->FireRemove();
        FindNewSpecialNeedOrItem();
        return;
    }
    auto jobs = Lists::FindKey(_staffWithItems, staff);
    const int jobCount = jobs == _staffWithItems.end() ? 0 : static_cast<int>(jobs->second.size());
    if (staff->Inventories < jobCount && staff->Inventories < staff->InventoryMax()) {
        // The load serves as the index of the next job. Starting empty with three jobs, the
        // carrier fetches for job 0, holds 1 and fetches for job 1, then holds 2 and fetches for
        // job 2.
        WalkToUtility(staff, GetHotelInventoryType(jobs->second[static_cast<std::size_t>(staff->Inventories)]));
        return;
    }
    // Delivery starts with the last job. Its good was fetched last, and DeliverToPad hands over
    // the newest match, so the load is worked off in the reverse order of fetching.
    if (jobCount > 0) Lists::SetKey(_staffItemMap, staff, jobs->second.back());
    if (ItemController* target = BoundPad(staff))
        WalkToItem(staff, target);
    else
        SendHome(staff);
}

void UtilityModule::OnStaffArrivedToItem(StaffController* staff) {
    staff->ON_ARRIVED_TO_ITEM -= {this, &UtilityModule::OnStaffArrivedToItem};
    // Read first, then erased. A binding left behind would make OnItemAdded keep a waiter on the
    // old pad, and would send a later trip to the wrong place.
    ItemController* pad = BoundPad(staff);
    Lists::EraseKey(_staffItemMap, staff);
    auto guest = Lists::FindKey(_runWithUnit, staff);
    if (!pad && guest == _runWithUnit.end()) {
        SetSatffAvailable(staff);
        SendHome(staff);
        return;
    }
    if (IsCanteenWaiter(staff) && pad) {
        DeliverCanteenDish(staff, pad);
        return;
    }
    if (IsCourier(staff) && guest != _runWithUnit.end()) {
        // The guest is copied out before the erase, which invalidates the iterator.
        UnitController* served = guest->second;
        _runWithUnit.erase(guest);
        ServeSpecialGuest(staff, served);
        return;
    }
    if (pad) DeliverToPad(staff, pad);
}

void UtilityModule::DeliverCanteenDish(StaffController* waiter, ItemController* pad) {
    auto* table = dynamic_cast<Level::ItemRepastController*>(pad);
    if (!table) {
        SetSatffAvailable(waiter);
        SendHome(waiter);
        return;
    }
    // At most one dish is handed over per visit, and just one the table still takes. If the table
    // is already available, the waiter keeps the load and looks for another table.
    if (!table->IsAvailable()) {
        for (InventoryController* good : std::vector<InventoryController*>(waiter->InventoryControllers)) {
            const bool wanted = (good->Type == InventoryType::Canteen1 && table->IsCanteen1Clear()) ||
                                (good->Type == InventoryType::Canteen2 && table->IsCanteen2Clear());
            if (!wanted) continue;
            Lists::SetKey(_inventoryItemMap, good, pad);
            good->ON_FLY_END += {this, &UtilityModule::OnStaffDeliveredInventory};
            good->Fly(table->View ? table->View->AimPosition() : pad->Transform()->position(), ShelfFlightTime);
            // List and counter drop when the flight starts; until the dish lands,
            // _inventoryItemMap is what links it to its pad.
            waiter->Inventories -= 1;
            Lists::Erase(waiter->InventoryControllers, good);
            table->FireRepastType(good);
            break;
        }
    }
    // Done before OnItemAdded below, which picks from these lists, so that this waiter can be
    // chosen for the next request himself.
    SetSatffAvailable(waiter);
    waiter->RemoveInventoryLocalPosition(waiter->InventoryControllers);
    ItemController* next = nullptr;
    if (table->IsAvailable()) {
        next = _gameManager->FindUsedCanteenRepastItem();
    } else {
        // The pad was claimed when the waiter was sent. It still lacks something, so it returns to
        // the manager's list and goes through dispatch again for the rest of the order.
        _gameManager->AddItem(pad, false);
        next = pad;
    }
    if (next)
        OnItemAdded(next);
    else
        SendHome(waiter);
}

// Aims at the view's own point for the four known kinds of pad. One without a view, or of another
// kind, falls back to its transform, and without that to the zero vector.
Engine::Vector3 UtilityModule::PadAimPosition(const ItemController* pad) {
    if (const auto* cabin = dynamic_cast<const Level::ItemToiletController*>(pad); cabin && cabin->View)
        return cabin->View->AimPosition();
    if (const auto* saddle = dynamic_cast<const Level::ItemHorseParkSaddleController*>(pad); saddle && saddle->View)
        return saddle->View->AimPosition();
    if (const auto* wood = dynamic_cast<const Level::ItemBonfireAreaWoodController*>(pad); wood && wood->View)
        return wood->View->AimPosition();
    if (const auto* table = dynamic_cast<const Level::ItemRepastController*>(pad); table && table->View)
        return table->View->AimPosition();
    const Engine::Ref<Engine::Transform> at = pad->Transform();
    return at ? at->position() : Engine::Vector3::zero();
}

// Tells whether a pad needs nothing more, which can become true while the carrier is still on the
// way. Kinds not listed here, tables among them, count as not satisfied.
bool UtilityModule::IsSatisfied(const ItemController* pad) {
    if (const auto* cabin = dynamic_cast<const Level::ItemToiletController*>(pad)) return cabin->IsAvailable();
    if (const auto* saddle = dynamic_cast<const Level::ItemHorseParkSaddleController*>(pad)) return saddle->IsMax();
    if (const auto* wood = dynamic_cast<const Level::ItemBonfireAreaWoodController*>(pad)) return wood->IsMax();
    return false;
}

void UtilityModule::DeliverToPad(StaffController* staff, ItemController* pad) {
    const InventoryType wanted = GetHotelInventoryType(pad);
    auto newest = std::find_if(staff->InventoryControllers.rbegin(), staff->InventoryControllers.rend(),
                               [wanted](const InventoryController* good) { return good->Type == wanted; });
    // If the pad has been filled in the meantime or the good is not in hand, nothing is given and
    // the load stays; the steps below then run just the same.
    if (newest != staff->InventoryControllers.rend() && !IsSatisfied(pad)) {
        InventoryController* good = *newest;
        Lists::SetKey(_inventoryItemMap, good, pad);
        good->ON_FLY_END += {this, &UtilityModule::OnStaffDeliveredInventory};
        good->Fly(PadAimPosition(pad), ShelfFlightTime);
        staff->Inventories -= 1;
        Lists::Erase(staff->InventoryControllers, good);
        // Reset before the event, so that its listeners see a delivery not made by the player. The
        // event goes out as the flight starts, while the pad's timer is cleared on landing.
        pad->IsPlayerDelivered = false;
        pad->FireItemFinished();
    }
    SetSatffAvailable(staff);
    staff->RemoveInventoryLocalPosition(staff->InventoryControllers);

    ItemController* next = nullptr;
    auto jobs = Lists::FindKey(_staffWithItems, staff);
    if (jobs != _staffWithItems.end()) {
        // The job counts as done even if no good was handed over. When the last one goes, the
        // entry is erased as well, because SetStaffWithItems takes an existing entry for a batch
        // in progress.
        Lists::Erase(jobs->second, pad);
        if (jobs->second.empty()) {
            _staffWithItems.erase(jobs);
            if (IsCourier(staff)) {
                FindNewSpecialNeedOrItem();
                return;
            }
            const std::vector<ItemController*> more = FindServableItems(staff->InventoryMax());
            next = more.empty() ? nullptr : more.front();
        } else {
            // With jobs A and B and B just done, A is next. The courier binds it again and walks
            // there himself, since OnItemAdded chooses from the loaders' lists; a loader goes back
            // through OnItemAdded.
            next = jobs->second.back();
            if (IsCourier(staff)) {
                Lists::SetKey(_staffItemMap, staff, next);
                WalkToItem(staff, next);
                return;
            }
        }
    }
    if (next && IsLoader(staff))
        OnItemAdded(next);
    else
        SendHome(staff);
}

void UtilityModule::ServeSpecialGuest(StaffController* courier, UnitController* guest) {
    // Without the guest's good in hand the visit ends here. The guest stays on the waiting list,
    // so the search that follows can fetch for the same guest again.
    InventoryController* good = TakeStaffGood(courier, guest->Inventory, true);
    if (!good) {
        FindNewSpecialNeedOrItem();
        return;
    }
    good->FireRemove();
    if (guest->View)
        if (Engine::Transform* need = guest->View->Need().Get()) need->gameObject().SetActive(false);
    SetCustomerNeedActive(false, InventoryType::None);
    // Erased before the next search, which starts from the front of this list and could otherwise
    // send the courier back to the guest just served.
    Lists::Erase(_gameManager->SpecialCustomers, guest);
    EventManager& bus = EventManager::Instance();
    bus.dispacthEvent(ConstConfig::Event_OwnerOverSpecialNeedState, std::any(false));
    // OverSpecialNeed listens to this event as well but ignores None, so the message does not send
    // the courier off; the call below does that.
    bus.dispacthEvent(ConstConfig::Event_SpecialNeedState, std::any(InventoryType::None));
    FindNewSpecialNeedOrItem();
}

void UtilityModule::OnStaffDeliveredInventory(InventoryController* good) {
    good->ON_FLY_END -= {this, &UtilityModule::OnStaffDeliveredInventory};
    auto delivered = Lists::FindKey(_inventoryItemMap, good);
    if (delivered == _inventoryItemMap.end()) return;
    ItemController* pad = delivered->second;
    _inventoryItemMap.erase(delivered);
    good->FireRemove();
    // Zeroed when the good lands, not when it leaves the carrier's hands, and followed by
    // SetChanged to report the new value.
    pad->Model().Duration = 0.0f;
    pad->Model().SetChanged();
}

void UtilityModule::OnStaffArrivedHome(StaffController* staff) {
    staff->ON_ARRIVED_HOME -= {this, &UtilityModule::OnStaffArrivedHome};
    staff->Idle();
}

void UtilityModule::OnStaffPurchased(StaffController* staff) {
    staff->ON_PURCHASED -= {this, &UtilityModule::OnStaffPurchased};
    // A carrier already listed as free is not added again, since two entries would let it be given
    // two jobs at once.
    if (Lists::Contains(_staffAvailable, staff) || Lists::Contains(_repastStaffAvailable, staff)) {
        Engine::Log::Warning("Trying to add existing Staff");
        return;
    }
    ItemController* request = nullptr;
    if (IsCanteenWaiter(staff)) {
        // Listed before the request is dispatched, so that the new waiter can be picked for it.
        _repastStaffAvailable.push_back(staff);
        request = _gameManager->FindUsedCanteenRepastItem();
    } else {
        _staffAvailable.push_back(staff);
        // Just the first request is passed on. OnItemAdded chooses the carrier, who may be another
        // free one, and gathers the batch itself.
        const std::vector<ItemController*> requests = FindServableItems(staff->InventoryMax());
        request = requests.empty() ? nullptr : requests.front();
    }
    if (request) OnItemAdded(request);
}

// --- The courier --------------------------------------------------------------------------------

void UtilityModule::OnRunPurchased(StaffController*) {
    if (!_runBrother || _runBrother->IsPurchased) return;
    // Leftovers of an earlier hire are dropped. An old job list would stop FindSpecialNeedOrItem
    // from claiming new requests, and an old guest or pad would misdirect the next arrival.
    Lists::EraseKey(_staffWithItems, static_cast<StaffController*>(_runBrother));
    Lists::EraseKey(_staffItemMap, static_cast<StaffController*>(_runBrother));
    Lists::EraseKey(_runWithUnit, static_cast<StaffController*>(_runBrother));
    _runBrother->HideMarker();
    // Set before the search below, because OverSpecialNeed turns away a courier who is not hired.
    _runBrother->IsPurchased = true;
    _gameManager->Model->TimesModel().Dur_Time_RunBrother = _config->RunDurTime;
    FindSpecialNeedOrItem(_runBrother);
}

void UtilityModule::FindSpecialNeedOrItem(StaffController* staff) {
    // Guests come before pads. The call goes through the event's handler, so its checks apply here
    // too: a courier already at work is not sent again.
    if (!_gameManager->SpecialCustomers.empty()) {
        OverSpecialNeed(std::any(_gameManager->SpecialCustomers.front()->Inventory));
        return;
    }
    std::vector<ItemController*> requests = FindServableItems(staff->InventoryMax());
    if (requests.empty()) {
        SendHome(staff);
        return;
    }
    if (_runBrother && staff == _runBrother) _runBrother->IsWork = true;
    // Worked out while requests is still filled; it may be moved from below, and the good is
    // needed after that.
    const InventoryType good = GetHotelInventoryType(requests.front());
    // With a fitting good left in hand, the courier claims this one request and skips the shelf.
    // The others found stay on the manager's list.
    if (staff->Inventories >= 1 && CarriesKind(*staff, good)) {
        _gameManager->RemoveItem(requests.front());
        Lists::SetKey(_staffItemMap, staff, requests.front());
        WalkToItem(staff, requests.front());
        return;
    }
    if (Lists::FindKey(_staffWithItems, staff) == _staffWithItems.end()) {
        for (ItemController* pad : requests)
            _gameManager->RemoveItem(pad);
        Lists::SetKey(_staffWithItems, staff, std::move(requests));
    }
    WalkToUtility(staff, good);
}

void UtilityModule::OverSpecialNeed(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const auto* good = std::any_cast<InventoryType>(&payload);
    if (!good || *good == InventoryType::None) return;
    // A courier at work is not called away. The guest stays in SpecialCustomers and is found by
    // the search that follows the present job.
    if (!_runBrother || !_runBrother->IsPurchased || _runBrother->IsWork) return;
    _runBrother->IsWork = true;
    WalkToUtility(_runBrother, *good);
}

void UtilityModule::FindNewSpecialNeedOrItem() {
    if (!_runBrother) return;
    // Cleared first, because OverSpecialNeed refuses a courier marked as working. One whose hire
    // has ended gets no new job and walks off through WalkToRemove.
    _runBrother->IsWork = false;
    if (_runBrother->IsPurchased)
        FindSpecialNeedOrItem(_runBrother);
    else
        _runBrother->WalkToRemove();
}

} // namespace Game::Modules::Utility
