// The player's side of the goods logistics: picking goods up at the shelves, throwing them
// away, dropping them at delivery pads, paying them into an area and handing a special good to
// a waiting guest. The saved list of carried kinds changes (and is saved) with every good that
// lands on or leaves the player.
#include <algorithm>
#include <optional>

#include "characters/common/PlayerController.h"
#include "characters/courier/RunBrotherController.h"
#include "characters/common/UnitController.h"
#include "characters/goods/InventoryController.h"
#include "characters/goods/InventoryView.h"
#include "characters/player/Joystick.h"
#include "characters/player/PlayerIdleState.h"
#include "data/config/ConstConfig.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "data/model/GuideMode.h"
#include "data/model/Mode_InventoryArea.h"
#include "data/tables/progression/TaskType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "places/canteen/CanteenController.h"
#include "places/common/ItemBonfireAreaWoodController.h"
#include "places/common/ItemController.h"
#include "places/common/ItemHorseParkSaddleController.h"
#include "places/common/ItemRepastController.h"
#include "places/common/ItemToiletController.h"
#include "places/common/ItemUtilityView.h"
#include "places/common/LoaderController.h"
#include "places/utility/GoodsLists.h"
#include "places/utility/UtilityController.h"
#include "places/utility/UtilityModule.h"
#include "places/utility/UtilityView.h"
#include "services/LoadResourceController.h"
#include "services/guide/AnimatedPathDrawer.h"

namespace Game::Modules::Utility {

using Config::ConstConfig;
using Config::InventoryType;
using Config::TaskType;
using Events::EventManager;
using Level::InventoryController;
using Level::ItemController;
using Level::ItemUtilityView;
using Level::StaffController;
using Level::UnitController;

namespace {

// Horizontal distance (the shelves' and guests' reach ignores height).
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    // Both points are taken by value, so flattening them leaves the caller's positions alone. For
    // example (0, 3, 0) and (3, 0, 4) are 5 apart here, whatever their heights.
    a.y = 0.0f;
    b.y = 0.0f;
    return Engine::Vector3::Distance(a, b);
}

// The good a pad takes from the player now (None: it takes nothing).
InventoryType TakenByPad(const ItemController* pad) {
    // A table can wait for two dishes but only one kind fits the return value, so Canteen1 wins
    // while both are missing. TakesGood therefore asks the table itself.
    if (const auto* table = dynamic_cast<const Level::ItemRepastController*>(pad)) {
        if (table->IsCanteen1Clear()) return InventoryType::Canteen1;
        if (table->IsCanteen2Clear()) return InventoryType::Canteen2;
        return InventoryType::None;
    }
    // An available cabin needs nothing, and one without a view has no target kind to read; both
    // give None. The saddle and wood pads below follow the same pattern, with a full stock in
    // place of availability.
    if (const auto* cabin = dynamic_cast<const Level::ItemToiletController*>(pad))
        return !cabin->IsAvailable() && cabin->View ? cabin->View->TargetInventory() : InventoryType::None;
    if (const auto* saddle = dynamic_cast<const Level::ItemHorseParkSaddleController*>(pad))
        return !saddle->IsMax() && saddle->View ? saddle->View->TargetInventory() : InventoryType::None;
    if (const auto* wood = dynamic_cast<const Level::ItemBonfireAreaWoodController*>(pad))
        return !wood->IsMax() && wood->View ? wood->View->TargetInventory() : InventoryType::None;
    return InventoryType::None;
}

// Tells whether this very good may be dropped at the pad. With both dishes missing, a carried
// Canteen2 is accepted here although TakenByPad would name only Canteen1. A None target never
// matches, even for a good of kind None.
bool TakesGood(const ItemController* pad, InventoryType good) {
    if (const auto* table = dynamic_cast<const Level::ItemRepastController*>(pad))
        return (good == InventoryType::Canteen1 && table->IsCanteen1Clear()) ||
               (good == InventoryType::Canteen2 && table->IsCanteen2Clear());
    const InventoryType taken = TakenByPad(pad);
    return taken != InventoryType::None && taken == good;
}

// The daily task a delivery counts; saddles and wood are counted by their venue, once per delivery.
std::optional<TaskType> SupplyTask(InventoryType good) {
    // Kinds under default count for no task here, and OnPlayerTryDropInventory then skips the task
    // call.
    switch (good) {
    case InventoryType::Canteen1:
    case InventoryType::Canteen2:
        return TaskType::SupplyCanteen;
    case InventoryType::Booze:
        return TaskType::SupplyWine;
    case InventoryType::MilkTea:
        return TaskType::SupplyTea;
    case InventoryType::Elixir:
        return TaskType::SupplyYao;
    default:
        return std::nullopt;
    }
}

// The guide group a special-need shelf points the player on to.
std::optional<int> GuideGroupOf(InventoryType good) {
    // Other special kinds have no group, and picking them up sends no guide event.
    if (good == InventoryType::Bucket) return 22;
    if (good == InventoryType::Fan) return 6;
    return std::nullopt;
}

} // namespace

bool UtilityModule::IsJoystickTouched() const {
    // A missing game view or joystick counts as not touched, so idle pick-up still works without
    // them.
    return _gameView && _gameView->Joystick && _gameView->Joystick->IsTouched();
}

// Rebuilds the goods in the player's hands from the saved list, in saved order. The list is edited
// through a reference, so a kind that cannot be made disappears from the model too: a saved Fan,
// unknown kind, Bucket becomes Fan, Bucket, and the two lists stay in step.
void UtilityModule::CreatePlayerInventories() {
    Level::PlayerController* player = _gameManager->Player;
    std::vector<InventoryType>& saved = _gameManager->Model->InventoryTypes();
    // Without a player the saved list stays untouched, so the goods can still be made later.
    if (!player) return;
    bool dropped = false;
    for (auto it = saved.begin(); it != saved.end();) {
        InventoryController* good = CreateInventory(*it, player->InventoryHolder());
        if (!good) {
            // A kind no pool makes cannot be carried: keep the saved list equal to the hands.
            Engine::Log::Warning("Goods: a saved carried good of kind " + std::to_string(static_cast<int>(*it)) +
                                 " cannot be made here and is dropped");
            // erase returns the entry after the removed one, so the loop must not advance again or
            // it would skip a kind.
            it = saved.erase(it);
            dropped = true;
            continue;
        }
        // The place is asked for before the good joins _playerInventories, the same order as in
        // OnPlayerGetInventory.
        const Engine::Vector3 local = player->GetInventoryLocalPosition(*good);
        if (good->View) good->View->transform().SetLocalPosition(local);
        _playerInventories.push_back(good);
        ++it;
    }
    // One save covers all dropped kinds; a list that was rebuilt whole is not written again.
    if (dropped) _gameManager->Model->Save();
}

// Shows the discard markers only while the player carries something. It reads _playerInventories,
// so call it after that list has changed, not before.
void UtilityModule::SetTrashActive() {
    const bool carrying = !_playerInventories.empty();
    if (_storeroom && _storeroom->View)
        for (const Engine::Ref<ItemUtilityView>& discard : _storeroom->View->ItemsNone())
            if (discard && discard->Marker()) discard->Marker()->SetActive(carrying);
    // The canteen keeps its discard spot in the same map as its dish shelves, under the kind None,
    // while the storeroom has a separate list for them.
    if (const ItemsMapType* canteen = CanteenShelves())
        if (ItemUtilityView* discard = FindIn(*canteen, InventoryType::None); discard && discard->Marker())
            discard->Marker()->SetActive(carrying);
}

// Takes out one entry, not all of the kind: with Fan, Bucket, Fan saved, handing over one Fan
// leaves Bucket, Fan. The model is saved even when no entry matched.
void UtilityModule::SavePlayerGoodRemoved(InventoryType type) {
    std::vector<InventoryType>& saved = _gameManager->Model->InventoryTypes();
    if (auto it = std::find(saved.begin(), saved.end(), type); it != saved.end()) saved.erase(it);
    _gameManager->Model->Save();
}

// Lays out the goods that remain, so the departing good must already be out of _playerInventories
// or it would keep a place in the stack.
void UtilityModule::RestackPlayer() {
    if (_gameManager->Player) _gameManager->Player->RemoveInventoryLocalPosition(_playerInventories);
}

// Callers do this last, once the saved list, the stack and the markers match the new state.
void UtilityModule::PlayerIdleAgain() {
    if (_gameManager->Player) _gameManager->Player->SwitchToState(std::make_unique<Level::Player::PlayerIdleState>());
}

// Chooses what the idle player does next: serve a waiting guest within reach, then queue one shelf
// at most. The shelf itself is used later, from OnTick, so a pick-up keeps its interval.
void UtilityModule::OnPlayerIdle(const std::any&) {
    Level::PlayerController* player = _gameManager->Player;
    if (IsJoystickTouched() || !player || !player->View) return;
    Level::UtilityView* storeroom = _storeroom ? _storeroom->View.Get() : nullptr;
    // This gate covers the canteen as well: while the storeroom's meshes are hidden, neither
    // guests nor shelves are looked at.
    if (!storeroom || !storeroom->MeshesHolder() || !storeroom->MeshesHolder()->activeInHierarchy()) return;
    CustomerSpecialNeed();
    // Storeroom goods come first, then the storeroom's discard spots, then the canteen if it is
    // purchased. Each search runs only when the one before found nothing.
    ItemUtilityView* shelf = _gameManager->FindNearestItem(_storeroom->ItemsMap);
    if (!shelf && !storeroom->ItemsNone().empty() && !IsJoystickTouched()) {
        std::vector<ItemUtilityView*> discards;
        for (const Engine::Ref<ItemUtilityView>& discard : storeroom->ItemsNone())
            discards.push_back(discard.Get());
        shelf = _gameManager->FindNearestItemNone(discards);
    }
    if (!shelf && _gameManager->Canteen && _gameManager->Canteen->Model->IsPurchased)
        if (const ItemsMapType* canteen = CanteenShelves()) shelf = _gameManager->FindNearestItem(*canteen);
    if (shelf) QueueIdle.push_back(shelf);
}

// Frees removed goods, answers area payments that are due and runs at most one queued shelf step
// per frame.
void UtilityModule::OnTick() {
    FreeRemovedGoods();
    const float frame = _timer->DeltaTime();
    if (!_pendingAreaDeliveries.empty()) {
        // Due answers are moved out and their entries erased before any is called, because an
        // answer may start another area payment and grow the list during the loop. With 0.15 s
        // frames, a 0.2 s entry falls to 0.05 and is answered on the second tick.
        std::vector<std::function<void(bool)>> due;
        for (auto& [left, answer] : _pendingAreaDeliveries)
            if ((left -= frame) <= 0.0f) due.push_back(std::move(answer));
        std::erase_if(_pendingAreaDeliveries, [](const auto& entry) { return entry.first <= 0.0f; });
        for (const auto& answer : due)
            if (answer) answer(true);
    }
    if (QueueIdle.empty()) return;
    // Time gathers only while a shelf is queued. With 0.25 s frames the sum goes 0.25, 0.5, 0.75,
    // so the step comes on the third; the surplus 0.15 is dropped by the reset.
    _tempFlyTime += frame;
    if (_tempFlyTime <= PlayerPickUpInterval) return;
    _tempFlyTime = 0.0f;
    // A player who has started to move gives up the whole queue, not just the step that is due.
    if (IsJoystickTouched()) {
        QueueIdle.clear();
        return;
    }
    ItemUtilityView* shelf = QueueIdle.front();
    QueueIdle.pop_front();
    OnPlayerIdleRate(shelf);
}

void UtilityModule::OnPlayerIdleRate(ItemUtilityView* shelf) {
    Level::PlayerController* player = _gameManager->Player;
    if (!shelf || !player) return;
    LoadResourceController& hub = LoadResourceController::GetInstance();
    if (shelf->Type() == Level::ItemType::GetInventory) {
        // Counts landed goods only, since a good joins the list in OnPlayerGetInventory. Steps are
        // over 0.6 s apart and a flight takes 0.3 s, so shortening the interval below the flight
        // time would let goods in the air escape the limit.
        if (static_cast<int>(_playerInventories.size()) >= hub.GetPlayerInventoriesMax()) return;
        const InventoryType good = shelf->Inventory();
        // A special-need shelf gives goods only while its marker is shown.
        if (shelf->IsCustomerSpecialNeed() && !(shelf->Marker() && shelf->Marker()->activeSelf())) return;
        // One special good of a kind is enough; a second is refused until the first has left the
        // hands. Ordinary goods may repeat up to the limit.
        const bool holdsSpecial = std::any_of(_playerInventories.begin(), _playerInventories.end(),
                                              [good](const InventoryController* carried) {
                                                  return carried->Type == good && carried->View &&
                                                         carried->View->IsCustomerSpecialNeed;
                                              });
        if (holdsSpecial) return;
        // At most one guide step is closed per pick-up. In hotel 1, step 26 is considered only
        // when IsHasGuid(5) already holds, because the first branch takes every other case.
        const int hotel = _gameManager->Model->Hotel();
        if (hotel == 1 && !hub.IsHasGuid(5)) {
            hub.CloseGuidStep(5);
            if (hub.PathNav && hub.PathNav->IsVisible()) hub.PathNav->SetVisible(false);
        } else if (hotel == 2 && !hub.IsHasGuid(20)) {
            hub.CloseGuidStep(20);
        } else if (hotel == 1 && !hub.IsHasGuid(26) && hub.IngIsGuidStep(26)) {
            hub.CloseGuidStep(26);
        }
        if (shelf->IsCustomerSpecialNeed())
            if (const std::optional<int> group = GuideGroupOf(good)) {
                Config::GuideMode mode;
                mode.id = *group;
                mode.value = false;
                EventManager::Instance().dispacthEvent(ConstConfig::Event_GuidItemGroup, std::any(mode));
            }
        InventoryController* made = GetInventory(good, *shelf, player->GetInventoryHolder());
        if (!made) return;
        made->ON_FLY_END += {this, &UtilityModule::OnPlayerGetInventory};
        // The index is the count before landing: with two goods carried, the new one flies to
        // place 2, the third from zero.
        made->Fly(player->GetInventoryPosition(*made, static_cast<int>(_playerInventories.size())), ShelfFlightTime);
        return;
    }
    // The newest good is thrown first. It leaves _playerInventories at launch, so it cannot be
    // dropped or handed over in mid-air, while the saved list and the stack follow on landing in
    // OnDisposeInventory.
    if (shelf->Type() == Level::ItemType::DropInventory && !_playerInventories.empty()) {
        InventoryController* thrown = _playerInventories.back();
        _playerInventories.pop_back();
        thrown->ON_FLY_END += {this, &UtilityModule::OnDisposeInventory};
        thrown->Fly(shelf->AimPosition(), ShelfFlightTime);
    }
}

void UtilityModule::OnPlayerGetInventory(InventoryController* good) {
    // The same good flies again when it is dropped or thrown. If this handler stayed on, that
    // later landing would add it to the hands and the saved list a second time.
    good->ON_FLY_END -= {this, &UtilityModule::OnPlayerGetInventory};
    Level::PlayerController* player = _gameManager->Player;
    good->Idle();
    // The kind is saved on landing, not at launch, and even if the player is gone by then.
    _gameManager->Model->InventoryTypes().push_back(good->Type);
    _gameManager->Model->Save();
    if (player) {
        const Engine::Vector3 local = player->GetInventoryLocalPosition(*good);
        if (good->View) good->View->transform().SetLocalPosition(local);
    }
    _playerInventories.push_back(good);
    SetTrashActive();
    PlayerIdleAgain();
}

// Ends the flight of a thrown good and of one paid into an area. Both left _playerInventories at
// launch, so only the saved list, the stack and the good itself remain to be settled.
void UtilityModule::OnDisposeInventory(InventoryController* good) {
    good->ON_FLY_END -= {this, &UtilityModule::OnDisposeInventory};
    SavePlayerGoodRemoved(good->Type);
    RestackPlayer();
    good->FireRemove();
    SetTrashActive();
    PlayerIdleAgain();
}

void UtilityModule::CustomerSpecialNeed() {
    Level::PlayerController* player = _gameManager->Player;
    if (!player || !player->View) return;
    const Engine::Vector3 at = player->View->transform().position();
    UnitController* guest = nullptr;
    // Takes the first guest in list order within the radius, not the nearest; height is ignored
    // and a guest exactly at the radius is out of reach.
    for (UnitController* waiting : _gameManager->SpecialCustomers)
        if (waiting && waiting->View &&
            FlatDistance(waiting->View->transform().position(), at) < _config->PlayerUtilityItemRadius) {
            guest = waiting;
            break;
        }
    if (!guest) return;
    const InventoryType wanted = guest->Inventory;
    // Searches from the back, so the newest matching good goes.
    auto newest = std::find_if(_playerInventories.rbegin(), _playerInventories.rend(),
                               [wanted](const InventoryController* carried) { return carried->Type == wanted; });
    if (newest == _playerInventories.rend()) return;
    InventoryController* handed = *newest;
    SavePlayerGoodRemoved(handed->Type);
    // Turns the reverse iterator into a forward one on the same element: base() alone points one
    // place further on, which for the last good would be end().
    _playerInventories.erase(std::next(newest).base());
    RestackPlayer();
    handed->FireRemove();
    SetTrashActive();
    SetCustomerNeedActive(false, InventoryType::None);
    if (Engine::Transform* need = guest->View->Need().Get()) need->gameObject().SetActive(false);
    // Off the list, the guest cannot be served again by the next idle call.
    Lists::Erase(_gameManager->SpecialCustomers, guest);
    EventManager& bus = EventManager::Instance();
    bus.dispacthEvent(ConstConfig::Event_OwnerOverSpecialNeedState, std::any(true));
    bus.dispacthEvent(ConstConfig::Event_SpecialNeedState, std::any(InventoryType::None));
    LoadResourceController::GetInstance().AwaitToDayTask(TaskType::GuestRequest);

    // A hired courier bringing the same good to this guest turns to other work.
    if (!_runBrother || !_runBrother->IsPurchased) return;
    // Walks a copy because the loop erases from _runWithUnit. The courier's own good of this kind
    // is removed as no longer needed, and the binding goes first, before new work is looked for.
    for (const auto& [staff, target] : OrderedMap<StaffController*, UnitController*>(_runWithUnit)) {
        if (target != guest) continue;
        Lists::EraseKey(_runWithUnit, staff);
        if (InventoryController* spare = TakeStaffGood(staff, wanted, false)) spare->FireRemove();
        FindNewSpecialNeedOrItem();
        break;
    }
}

void UtilityModule::OnPlayerTryDropInventory(ItemController* pad) {
    Level::PlayerController* player = _gameManager->Player;
    if (!pad || !player || !player->View) return;
    // The loader's own position is measured against the player's, with height included, unlike the
    // reach of shelves and guests. A loader exactly 1.5 away still blocks the drop.
    const Engine::Vector3 at = player->View->transform().position();
    // A loader on its way to a pad standing by the player keeps the drop back (it may be
    // delivering right here).
    for (const auto& [staff, bound] : _staffItemMap)
        if (IsLoader(staff) && staff->View &&
            Engine::Vector3::Distance(staff->View->transform().position(), at) <= BoundLoaderBlockDistance)
            return;

    // A copy is walked because each accepted good is erased from _playerInventories. The pad is
    // asked anew for every good, so one call can give a table both its dishes while a second
    // Canteen1 stays in hand once the first is taken.
    for (InventoryController* good : std::vector<InventoryController*>(_playerInventories)) {
        if (!TakesGood(pad, good->Type)) continue;
        if (const std::optional<TaskType> task = SupplyTask(good->Type))
            LoadResourceController::GetInstance().AwaitToDayTask(*task);
        good->ON_FLY_END += {this, &UtilityModule::OnPlayerDeliveredInventory};
        good->Fly(PadAimPosition(pad), ShelfFlightTime);
        Lists::Erase(_playerInventories, good);
        // Remembers the pad for the landing, where OnPlayerDeliveredInventory looks it up by the
        // good.
        Lists::SetKey(_inventoryItemMap, good, pad);
        // A table reports each dish by itself and stays an open request until both needs are met;
        // other pads are finished by a single good.
        if (auto* table = dynamic_cast<Level::ItemRepastController*>(pad)) {
            table->FireRepastType(good);
            if (table->IsAvailable())
                _gameManager->RemoveItem(pad);
            else
                _gameManager->AddItem(pad, false);
        } else {
            // Set before the event, so its listeners can tell that the player made this delivery.
            pad->IsPlayerDelivered = true;
            pad->FireItemFinished();
            _gameManager->RemoveItem(pad);
        }
        // Runs after the pad's state has changed, since the new plan depends on what the pad still
        // lacks.
        if (!ReplanBoundStaff(pad)) return;
    }
}

bool UtilityModule::ReplanBoundStaff(ItemController* pad) {
    // The bindings are copied because the body rewrites them; the break below leaves any further
    // staff bound to this pad as they are.
    for (const auto& [staff, bound] : OrderedMap<StaffController*, ItemController*>(_staffItemMap)) {
        if (bound != pad) continue;
        ItemController* next = nullptr;
        if (auto* table = dynamic_cast<Level::ItemRepastController*>(pad)) {
            // A table still short of a dish keeps its waiter; a table that has all it needs frees
            // the waiter for another waiting table, if there is one.
            next = table->IsAvailable() ? _gameManager->FindUsedCanteenRepastItem() : pad;
        } else if (auto jobs = Lists::FindKey(_staffWithItems, staff); jobs != _staffWithItems.end()) {
            // The served pad leaves the job list and the last remaining job is next. With jobs A,
            // B, C and C just served, the staff member goes on to B.
            Lists::Erase(jobs->second, pad);
            if (!jobs->second.empty()) {
                next = jobs->second.back();
            } else {
                _staffWithItems.erase(jobs);
                // A courier may also serve guests, so its next work comes from the special-need
                // search instead of the pad search below.
                if (IsCourier(staff)) {
                    FindNewSpecialNeedOrItem();
                    return false;
                }
                const std::vector<ItemController*> more = FindServableItems(staff->InventoryMax());
                next = more.empty() ? nullptr : more.front();
            }
        }
        if (next) {
            // The request is taken off the open list before the binding is made, so no one else is
            // sent to the same pad.
            _gameManager->RemoveItem(next);
            Lists::SetKey(_staffItemMap, staff, next);
            // Someone already walking to a pad is redirected at once; for anyone else only the
            // binding changes.
            if (staff->IsWalkToItem) WalkToItem(staff, next);
        } else {
            // With no work left, the arrival handler comes off first, so the abandoned walk cannot
            // count as a delivery, and the binding goes before the staff member is listed as free.
            if (staff->IsWalkToItem) staff->ON_ARRIVED_TO_ITEM -= {this, &UtilityModule::OnStaffArrivedToItem};
            Lists::EraseKey(_staffItemMap, staff);
            SetSatffAvailable(staff);
            SendHome(staff);
        }
        break;
    }
    return true;
}

void UtilityModule::OnPlayerDeliveredInventory(InventoryController* good) {
    good->ON_FLY_END -= {this, &UtilityModule::OnPlayerDeliveredInventory};
    auto delivered = Lists::FindKey(_inventoryItemMap, good);
    ItemController* pad = delivered == _inventoryItemMap.end() ? nullptr : delivered->second;
    // The entry is erased before the good is removed, so the map never keeps a pointer to a freed
    // good.
    if (delivered != _inventoryItemMap.end()) _inventoryItemMap.erase(delivered);
    SavePlayerGoodRemoved(good->Type);
    RestackPlayer();
    good->FireRemove();
    if (pad) {
        // The pad's time is cut to zero only when the good lands, and SetChanged must follow so
        // that the new value is announced.
        pad->Model().Duration = 0.0f;
        pad->Model().SetChanged();
    }
    SetTrashActive();
    PlayerIdleAgain();
}

void UtilityModule::OnPlayerTryDropInventoryArea(const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type, which is ignored
    // without an answer.
    const auto* request = std::any_cast<Config::Mode_InventoryArea>(&payload);
    if (!request) return;
    const InventoryType wanted = request->type;
    auto newest = std::find_if(_playerInventories.rbegin(), _playerInventories.rend(),
                               [wanted](const InventoryController* carried) { return carried->Type == wanted; });
    // A refusal is answered at once, a payment only after the flight time.
    if (newest == _playerInventories.rend()) {
        if (request->action) request->action(false);
        return;
    }
    InventoryController* paid = *newest;
    _playerInventories.erase(std::next(newest).base());
    paid->ON_FLY_END += {this, &UtilityModule::OnDisposeInventory};
    // The good uses the same 0.2 s as the pending answer. The callback is copied into that entry
    // because the request belongs to the event and may be gone by then.
    paid->Fly(request->target, AreaFlightTime);
    // Answered by this module's tick, so an answer never outlives the level.
    if (request->action) _pendingAreaDeliveries.emplace_back(AreaFlightTime, request->action);
}

void UtilityModule::RideSwitch(bool riding) {
    Level::PlayerController* player = _gameManager->Player;
    if (!player) return;
    Engine::Transform* from = (riding ? player->InventoryHolder() : player->RideInventoryHolder()).Get();
    Engine::Transform* to = (riding ? player->RideInventoryHolder() : player->InventoryHolder()).Get();
    // The test for equal holders is needed for the loop below: moving children into their own
    // parent would never empty it.
    if (!from || !to || from == to) return;
    // Each move shortens the child list, so index 0 is the next good every time, and the stack
    // keeps its order.
    while (from->childCount() > 0)
        from->GetChild(0).SetParent(to, false);
}

void UtilityModule::SwitchPifuCreateInventory(const std::any&) {
    // The old goods went with the old figure.
    for (InventoryController* gone : std::vector<InventoryController*>(_playerInventories))
        RemoveInventory(gone);
    _playerInventories.clear();
    // The saved list is the source, so the new figure gets the same kinds in the same order. They
    // are made in InventoryHolder even for a riding player, which is why SwitchRide comes after.
    CreatePlayerInventories();
    if (_gameManager->Player) _gameManager->Player->SwitchRide();
}

} // namespace Game::Modules::Utility
