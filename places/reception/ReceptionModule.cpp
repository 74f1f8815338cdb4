/*
 * Runs the check-in loop. Desks in use sit in _itemsMap with the room they hold; each timer tick
 * finds rooms for desks without one and counts down the staffed desks. A finished desk sends its
 * queue's front guest to the room, which books the income, may call a horse to the parking and
 * starts a coroutine that refills the queue. Guests are owned here while the game manager and the
 * queues keep raw pointers, so a guest is forgotten everywhere before it is destroyed. Initialize
 * needs the injected fields, and Dispose undoes it.
 */
#include "places/reception/ReceptionModule.h"

#include <algorithm>

#include "characters/camera/CameraController.h"
#include "characters/common/CustomerUnitView.h"
#include "characters/common/PlayerController.h"
#include "characters/common/ReceptionUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/guests/UnitReceptionState.h"
#include "characters/guests/UnitWalkState.h"
#include "characters/guests/UnitWalkToRoomState.h"
#include "characters/player/Joystick.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "framework/core/Context.h"
#include "framework/core/EventManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/GameView.h"
#include "flow/LevelView.h"
#include "places/bar/BarController.h"
#include "places/common/ItemReceptionController.h"
#include "places/common/LineController.h"
#include "places/parking/ParkingController.h"
#include "places/common/ReceptionView.h"
#include "places/reception/ReceptionController.h"
#include "places/room/RoomController.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Reception {

using Config::ConstConfig;
using Events::EventManager;

namespace {

// The guide step whose check-in the camera follows.
constexpr int GuideStepFirstGuest = 1;
constexpr double FillIntervalMilliseconds = 500.0;
constexpr float BarDiversionChance = 0.25f;

// Linear search by key through a sequence of pairs, giving end() for an unknown key. With a
// vector-like map the iterator goes stale once an entry is added.
template <class Map, class Key> auto FindEntry(Map& map, Key key) {
    return std::find_if(map.begin(), map.end(), [key](const auto& entry) { return entry.first == key; });
}

// Null means either a free place or a place this queue does not know.
UnitController* UnitAt(const LineController& line, const LineController::Place& place) {
    const auto entry = FindEntry(line.PlaceUnitMap, place);
    return entry != line.PlaceUnitMap.end() ? entry->second : nullptr;
}

void SetPlaceUnit(LineController& line, const LineController::Place& place, UnitController* unit) {
    const auto entry = FindEntry(line.PlaceUnitMap, place);
    // An unknown place is ignored, not added, so the set of places stays as the queue made it.
    if (entry != line.PlaceUnitMap.end()) entry->second = unit;
}

// The guest leaves every place of the queue it still holds.
void RemoveFromLine(LineController& line, const UnitController* unit) {
    for (auto& [place, occupant] : line.PlaceUnitMap)
        if (occupant == unit) occupant = nullptr;
}

} // namespace

ReceptionModule::ReceptionModule(Engine::Ref<ReceptionModuleView> view) : Module(view) {}

ReceptionModule::~ReceptionModule() {
    Dispose();
}

Injection::InjectFieldList ReceptionModule::InjectFields() const {
    return Injection::Inject<&ReceptionModule::_timer, &ReceptionModule::_context,
                             &ReceptionModule::_gameManager, &ReceptionModule::_levelView,
                             &ReceptionModule::_gameView>();
}

int ReceptionModule::EntranceIncome(int entranceFee, float additionIncome) {
    const float fee = static_cast<float>(entranceFee);
    // The cast drops the fraction: a fee of 15 with an addition of 0.1 gives 16.5 and pays 16.
    return static_cast<int>(fee + fee * additionIncome);
}

bool ReceptionModule::CountParkingCheckIn(int& counter) {
    counter += 1;
    // With a target of 3, say, the calls answer false, false, true, and the count then starts
    // again from zero.
    if (counter < CustomerCount_ParkingTarget) return false;
    counter = 0;
    return true;
}

Engine::Vector3 ReceptionModule::ReceptionistOffset(int hotel) {
    switch (hotel) {
    case 1:
        return {0.0f, 0.2f, -0.5f};
    case 2:
        return {0.0f, 0.6f, -0.7f};
    case 3:
        return {0.0f, 0.5f, -0.4f};
    // Other hotels get a zero offset, so the receptionist stands exactly at the desk's position.
    default:
        return {};
    }
}

void ReceptionModule::Initialize() {
    if (!_view || !_view->ReceptionView) {
        Engine::Log::Error(
            "ReceptionModuleView: no reception view on the level; the hotel runs without reception");
        return;
    }
    try {
        _reception = std::make_unique<ReceptionController>(_view->ReceptionView, *_context);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        // _reception stays null and _initialized false, so Dispose later skips the subscriptions
        // that were not made.
        _reception.reset();
        return;
    }
    _gameManager->Reception = _reception.get();
    // Remembers the level being staffed now; OnObjectChanged compares with it to notice an
    // upgrade.
    _receptionLvl = _reception->Model->Lvl;
    UpdateReceptionistsCount(false);
    AddCustomerToLine();
    // Starts the first filling of the queues; after this, each check-in starts the next.
    OnPlayerWalk({});

    _gameManager->ISCUSTOMERTOPLACE += {this, &ReceptionModule::HasCustomerToPlace};
    EventManager::Instance().onEvent(ConstConfig::Player_ON_WALK, this,
                                     [this](const std::any& payload) { OnPlayerWalk(payload); });
    _reception->Model->AddObserver(*this);
    _timer->TICK() += {this, &ReceptionModule::OnTick};
    // Set last, so it vouches for all the subscriptions above; Dispose removes them only when it
    // is true.
    _initialized = true;
}

void ReceptionModule::Dispose() {
    // Runs once, whether called directly or from the destructor. Without _gameManager nothing was
    // injected, so there is nothing to undo.
    if (_disposed || !_gameManager) return;
    _disposed = true;
    // Stopped first: a waiting fill coroutine would otherwise resume and create guests from
    // members that are being torn down.
    StopFilling();
    if (_initialized) {
        _gameManager->ISCUSTOMERTOPLACE -= {this, &ReceptionModule::HasCustomerToPlace};
        EventManager::Instance().offEvent(ConstConfig::Player_ON_WALK, this);
        _reception->Model->RemoveObserver(*this);
        _timer->TICK() -= {this, &ReceptionModule::OnTick};
    }
    for (auto& [desk, receptionist] : _receptionistMap)
        receptionist->Dispose();
    for (auto& customer : _customers) {
        // Unsubscribed before the guest is disposed, so a removal event cannot reach
        // OnCustomerRemove and erase from _customers while this loop walks it.
        customer->ON_REMOVE -= {this, &ReceptionModule::OnCustomerRemove};
        customer->Dispose();
    }
    if (_view) {
        // The figures go back to their pools after the controllers using them have been disposed.
        if (auto* pool = _view->Receptionist.Get()) pool->ReleaseAllInstances();
        if (auto* pool = _view->Customers.Get()) pool->ReleaseAllInstances();
    }
    if (_reception) _reception->Dispose();
}

void ReceptionModule::StopFilling() {
    if (Engine::World* world = Engine::World::Current())
        for (const Engine::CoroutineHandle& routine : _fillRoutines)
            world->coroutines().Stop(routine);
    _fillRoutines.clear();
}

// Null has two meanings: the desk is not in use, or it is in use and waits for a room.
// IsDeskActive tells them apart.
RoomController* ReceptionModule::ReservedRoom(ItemReceptionController* desk) const {
    const auto entry = FindEntry(_itemsMap, desk);
    return entry != _itemsMap.end() ? entry->second : nullptr;
}

UnitController* ReceptionModule::Receptionist(ItemReceptionController* desk) const {
    const auto entry = FindEntry(_receptionistMap, desk);
    return entry != _receptionistMap.end() ? entry->second.get() : nullptr;
}

LineController* ReceptionModule::LineOf(ItemReceptionController* desk) const {
    const auto entry = FindEntry(_lineMap, desk);
    return entry != _lineMap.end() ? entry->second : nullptr;
}

bool ReceptionModule::IsDeskActive(ItemReceptionController* desk) const {
    return FindEntry(_itemsMap, desk) != _itemsMap.end();
}

void ReceptionModule::UpdateReceptionistsCount(bool isShowEffect) {
    ReceptionModel& model = *_reception->Model;
    const auto& desks = _reception->Items();
    const auto& lines = _reception->Lines();
    const int n = static_cast<int>(desks.size());
    const int r = model.ReceptionistCount;
    // With 3 desks, a count of 2 shows 2 desks, and a count of 5 is cut to 3 for both values. A
    // count of 0 leaves ItemsToShow alone, so desks can be open with no receptionist and the
    // player serves them.
    if (r >= 1 && r <= n) {
        model.ItemsToShow = r;
    } else if (r > n) {
        model.ReceptionistCount = n;
        model.ItemsToShow = n;
    }
    for (int i = 0; i < model.ItemsToShow && i < n; ++i) {
        ItemReceptionController* desk = desks[static_cast<size_t>(i)];
        // Desks already known are skipped, so calling this again after an upgrade adds the new
        // ones and keeps the rooms held by the others.
        if (!IsDeskActive(desk)) _itemsMap.emplace_back(desk, nullptr);
        // Desk and queue are paired by index. A desk past the last queue gets none, and
        // OnItemFinished then admits nobody for it.
        if (!LineOf(desk) && i < static_cast<int>(lines.size()))
            _lineMap.emplace_back(desk, lines[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < model.ReceptionistCount && i < n; ++i) {
        ItemReceptionController* desk = desks[static_cast<size_t>(i)];
        if (Receptionist(desk)) continue;
        // A staffed desk is counted down by OnTick, so the player's pad for it is withdrawn.
        _gameManager->RemoveItem(desk);
        CreateReceptionist(desk, desk->Transform()->position(), isShowEffect);
    }
}

void ReceptionModule::CreateReceptionist(ItemReceptionController* item, Engine::Vector3 position,
                                         bool isShowEffect) {
    position += ReceptionistOffset(_gameManager->Model->Hotel());
    UI::Pool::ComponentPoolFactory* pool = _view->Receptionist.Get();
    const Engine::Ref<ReceptionUnitView> view = pool ? pool->Get<ReceptionUnitView>() : nullptr;
    if (!view) {
        Engine::Log::Error("ReceptionModuleView: no receptionist figure to staff a desk");
        return;
    }
    if (isShowEffect) view->PlayUnitParticles();
    auto unit = std::make_unique<UnitController>(view, 0, *_context, true);
    view->transform().SetPosition(position);
    unit->SwitchToState(std::make_unique<Unit::UnitReceptionState>());
    // From here on Receptionist finds the desk, which makes OnTick count it down itself and stop
    // offering its pad to the player.
    _receptionistMap.emplace_back(item, std::move(unit));
}

UnitController* ReceptionModule::CreateCustomer() {
    if (!_levelView || !Engine::Ref<LevelView>(_levelView)) return nullptr;
    UI::Pool::ComponentPoolFactory* pool = _view->Customers.Get();
    const Engine::Ref<CustomerUnitView> view = pool ? pool->Get<CustomerUnitView>() : nullptr;
    const Engine::Ref<Engine::Transform> spawn = _levelView->UnitSpawnPoint();
    if (!view || !spawn) {
        // A figure was taken but there is nowhere to put it, so it returns to the pool instead of
        // being lost to later guests.
        if (view) pool->Release(view);
        Engine::Log::Error("ReceptionModuleView: no guest figure or spawn point; no guest made");
        return nullptr;
    }
    view->SetSkinMaterial();
    _customers.push_back(std::make_unique<UnitController>(view, 0, *_context, true));
    UnitController* unit = _customers.back().get();
    Engine::Vector3 position = spawn->position();
    position.x += static_cast<float>(Engine::Random::Range(-1, 2));
    view->transform().SetPosition(position);
    // The module owns the guest; this event is how it learns that the guest can be released.
    unit->ON_REMOVE += {this, &ReceptionModule::OnCustomerRemove};
    return unit;
}

void ReceptionModule::AdmitGuest(UnitController& unit) {
    auto& customers = _gameManager->Customers;
    // A guest is listed at most once, however often it is admitted.
    if (std::find(customers.begin(), customers.end(), &unit) == customers.end()) customers.push_back(&unit);
}

void ReceptionModule::SendCustomerToPlace(UnitController& unit, Engine::Vector3 position) {
    unit.SwitchToState(std::make_unique<Unit::UnitWalkState>(position));
}

void ReceptionModule::AddCustomerToLine() {
    if (_disposed) return;
    BarController* bar = _gameManager->Bar;
    // From hotel 2 on, with the bar bought, about one call in four also sends an extra guest to a
    // free place at the bar. The reception's queues are filled either way.
    if (_gameManager->Model->Hotel() >= 2 && bar && bar->Model->IsPurchased &&
        Engine::Random::Value() < BarDiversionChance) {
        if (LineController* barLine = bar->Line) {
            if (const LineController::Place place = barLine->GetAvailablePlace()) {
                if (UnitController* unit = CreateCustomer()) {
                    // The place is booked as soon as the guest exists, before the walk starts, so
                    // it already counts as taken.
                    SetPlaceUnit(*barLine, place, unit);
                    AdmitGuest(*unit);
                    unit->IsGotoBar = true;
                    SendCustomerToPlace(*unit, place->position());
                }
            }
        }
    }
    _fillRoutines.push_back(Engine::StartTask(CustomerToPlace()));
}

Engine::Coroutine ReceptionModule::CustomerToPlace() {
    for (int i = 0; _reception && i < _reception->Model->ItemsToShow; ++i) {
        const auto& lines = _reception->Lines();
        if (i >= static_cast<int>(lines.size())) break;
        LineController* line = lines[static_cast<size_t>(i)];
        // The places are copied because the coroutine sleeps inside the loop below, and the queue
        // may change while it does.
        std::vector<LineController::Place> places;
        for (const auto& entry : line->PlaceUnitMap)
            places.push_back(entry.first);
        for (const LineController::Place& place : places) {
            // Occupancy is read live, not from the copy. Together with booking the place before
            // the wait, this keeps several fill routines running at once from giving one place to
            // two guests.
            if (UnitAt(*line, place)) continue;
            UnitController* unit = CreateCustomer();
            // With no figure to be had the whole filling ends; the next AddCustomerToLine tries
            // again.
            if (!unit) co_return;
            SetPlaceUnit(*line, place, unit);
            AdmitGuest(*unit);
            SendCustomerToPlace(*unit, place ? place->position() : Engine::Vector3{});
            // Spaces the arrivals: three free places are filled at about 0, 500 and 1000
            // milliseconds.
            co_await Engine::Delay(FillIntervalMilliseconds);
        }
    }
}

void ReceptionModule::OnTick() {
    // Destroys the guests removed since the last tick; OnCustomerRemove parks them here so that
    // they outlive their own event.
    _removed.clear();
    // Both loops walk a copy of the keys, so handlers fired from them cannot upset the iteration.
    std::vector<ItemReceptionController*> desks;
    desks.reserve(_itemsMap.size());
    for (const auto& entry : _itemsMap)
        desks.push_back(entry.first);

    const auto& vipRooms = _gameManager->VipCustomerRoomMap;
    for (ItemReceptionController* desk : desks) {
        // A reference into _itemsMap: it holds only while no entry is added, and writing through
        // it changes the desk's reservation.
        RoomController*& reserved = FindEntry(_itemsMap, desk)->second;
        const bool heldAtStart = reserved != nullptr;
        // A VIP guest has been given the room this desk was holding. The desk gives up the room,
        // its countdown, its subscription and its pad.
        if (reserved && std::any_of(vipRooms.begin(), vipRooms.end(),
                                    [reserved](const auto& entry) { return entry.second == reserved; })) {
            desk->ITEM_FINISHED -= {this, &ReceptionModule::OnItemFinished};
            desk->Model().Duration = 0.0f;
            desk->Model().SetChanged();
            _gameManager->RemoveItem(desk);
            reserved = nullptr;
        }
        // Uses the value from before the VIP check, so a desk that has just lost its room waits
        // until the next tick for another.
        if (heldAtStart) continue;
        RoomController* room = _gameManager->FindAvailableRoom();
        if (!room) continue;
        // Claimed at once, before the next desk in this loop asks for a room.
        room->IsAvailable = false;
        reserved = room;
        desk->Model().Duration = _reception->Model->UnitProceedTime;
        desk->Model().DurationNominal = _reception->Model->UnitProceedTime;
        desk->Model().SetChanged();
        // One subscription per reservation: OnItemFinished or the VIP branch above removes it.
        // Adding it without that removal would run the handler twice for one guest.
        desk->ITEM_FINISHED += {this, &ReceptionModule::OnItemFinished};
        if (!Receptionist(desk)) _gameManager->AddItem(desk, true);
    }

    // An open ads screen freezes the countdowns but not the reservations made above.
    if (_gameManager->IsShowAdsUI) return;
    const float deltaTime = _timer->DeltaTime();
    for (ItemReceptionController* desk : desks) {
        // The queues are asked again for each desk, because a desk finishing earlier in this loop
        // may have taken the last waiting guest.
        if (!Receptionist(desk) || !ReservedRoom(desk) || !IsCustomerToPlace()) continue;
        desk->Model().Duration -= deltaTime;
        desk->Model().SetChanged();
        // With a proceed time of 2.0 and ticks of 0.5, the fourth tick brings the duration to zero
        // and fires.
        if (desk->Model().Duration <= 0.0f) desk->FireItemFinished();
    }
}

bool ReceptionModule::IsCustomerToPlace() const {
    if (!_reception) return false;
    const auto& lines = _reception->Lines();
    for (int i = 0; i < _reception->Model->ItemsToShow && i < static_cast<int>(lines.size()); ++i) {
        const UnitController* front = lines[static_cast<size_t>(i)]->GetFirstCustomer();
        // A front guest who is not idle yet does not count, so the desks wait for the arrival.
        if (front && front->IsIdle) return true;
    }
    return false;
}

void ReceptionModule::HasCustomerToPlace(const std::function<void(bool)>& action) {
    // Answers through the callback because the question comes as an event, which returns no value
    // to the asker.
    if (action) action(IsCustomerToPlace());
}

void ReceptionModule::OnItemFinished(ItemController* item) {
    // The cast holds because this handler is attached to reception desks only, in OnTick and
    // below.
    auto* desk = static_cast<ItemReceptionController*>(item);
    // Removed before anything else, so the branch that keeps the room can subscribe again and
    // still leave exactly one handler.
    desk->ITEM_FINISHED -= {this, &ReceptionModule::OnItemFinished};
    const auto entry = FindEntry(_itemsMap, desk);
    if (entry == _itemsMap.end()) return;
    LineController* line = LineOf(desk);
    RoomController* room = entry->second;
    // Freed before the walk-in, so the next tick can reserve another room for this desk.
    entry->second = nullptr;
    if (!room) return;

    if (!line || !line->GetFirstCustomer()) {
        // The countdown watches every queue in use, so a desk can finish while its own queue's
        // front is empty: nobody is admitted and the desk keeps its room for its next guest.
        entry->second = room;
        desk->Model().Duration = _reception->Model->UnitProceedTime;
        desk->Model().DurationNominal = _reception->Model->UnitProceedTime;
        desk->Model().SetChanged();
        desk->ITEM_FINISHED += {this, &ReceptionModule::OnItemFinished};
        if (!Receptionist(desk)) _gameManager->AddItem(desk, true);
        return;
    }
    OnCustomerWalkIn(line, room);
}

void ReceptionModule::OnCustomerWalkIn(LineController* line, RoomController* room) {
    UnitController* unit = line->GetFirstCustomer();
    if (!unit) return;
    unit->Area = room->Model->Area;
    // Recorded before the state switch, so the guest's room can be looked up as soon as the new
    // state starts.
    _gameManager->CustomerRoomMap[unit] = room;
    unit->SwitchToState(std::make_unique<Unit::UnitWalkToRoomState>());
    line->RearrangeCustomersLine();
    ++_checkIns;

    LoadResourceController& hub = LoadResourceController::GetInstance();
    // While the first-guest step is open, the joystick is disabled and the camera is tied to this
    // guest. The step is closed here even if there is no game view to do that with.
    if (!hub.IsHasGuid(GuideStepFirstGuest)) {
        if (_gameView) {
            if (::Joystick* joystick = _gameView->Joystick.Get()) joystick->SetEnabled(false);
            if (::CameraController* camera = _gameView->CameraController.Get()) {
                if (unit->View) {
                    camera->PlayerTransform = Engine::Ref<Engine::Transform>(&unit->View->transform());
                    camera->SetTargetNoTween(camera->PlayerTransform, true);
                }
            }
        }
        hub.CloseGuidStep(GuideStepFirstGuest);
    }

    ReceptionModel& model = *_reception->Model;
    const float addition = _gameManager->Model->PersonPowerAndPifuStorage().addition_Income;
    model.Cash += EntranceIncome(room->Model->EntranceFee, addition);
    // Cut to the limit before saving: 95 in the pile plus an income of 10 under a limit of 100 is
    // stored as 100, and the excess is gone.
    _reception->SetCash();
    // Also reaches this module's OnObjectChanged, which returns at once because the level is the
    // same.
    model.SetChanged();
    _gameManager->Model->SavePlaceCash(model.ID, model.Cash);

    ParkingController* parking = _gameManager->Parking;
    // The checks run left to right, so check-ins are counted only once the parking is bought.
    if (parking && parking->Model->IsPurchased && CountParkingCheckIn(CustomerCount_Parking))
        EventManager::Instance().dispacthEvent(ConstConfig::Event_CreateHorse, std::string());

    // The guest who left made room in the queue, so a new filling starts.
    AddCustomerToLine();
}

// Clears the raw pointers to the guest from the game manager's lists, the room map, the
// reception's queues and the bar's queue. It must run before the guest is destroyed, or those
// would dangle.
void ReceptionModule::ForgetCustomer(UnitController* unit) {
    auto drop = [unit](std::vector<UnitController*>& list) { std::erase(list, unit); };
    drop(_gameManager->Customers);
    drop(_gameManager->ParkingCustomers);
    drop(_gameManager->SpecialCustomers);
    _gameManager->CustomerRoomMap.erase(unit);
    if (_reception)
        for (LineController* line : _reception->Lines())
            RemoveFromLine(*line, unit);
    if (BarController* bar = _gameManager->Bar)
        if (LineController* barLine = bar->Line) RemoveFromLine(*barLine, unit);
}

void ReceptionModule::OnCustomerRemove(UnitController* unit) {
    unit->ON_REMOVE -= {this, &ReceptionModule::OnCustomerRemove};
    ForgetCustomer(unit);
    unit->Dispose();
    if (_view)
        if (auto* pool = _view->Customers.Get()) pool->Release(unit->View);
    const auto owned = std::find_if(_customers.begin(), _customers.end(),
                                    [unit](const auto& customer) { return customer.get() == unit; });
    if (owned == _customers.end()) return;
    // Ownership moves to _removed instead of ending here: this call comes from the guest's own
    // event, and destroying the guest now would pull the object from under it.
    _removed.push_back(std::move(*owned));
    _customers.erase(owned);
}

// The payload is ignored, which lets Initialize call this with an empty one to set the label
// before the player first moves.
void ReceptionModule::OnPlayerWalk(const std::any&) {
    PlayerController* player = _gameManager->Player;
    if (!player || !player->View || !_reception || !_reception->View) return;
    Engine::Text* label = _reception->View->MaxCashText.Get();
    if (!label) return;
    const float distance = Engine::Vector3::Distance(label->transform().position(), player->View->Position());
    _reception->SetMaxCash(distance <= MaxCashLabelDistance);
}

void ReceptionModule::OnObjectChanged(::Core::IObservable&) {
    // The model reports cash changes as well, so anything but a new level is ignored.
    if (_reception->Model->Lvl == _receptionLvl) return;
    _receptionLvl = _reception->Model->Lvl;
    // Receptionists added after an upgrade appear with particles, unlike those placed at the
    // start.
    UpdateReceptionistsCount(true);
}

} // namespace Game::Level::Reception
