/*
 * Drives horses through the parking by chaining events. A create request fills a queue place, a
 * horse entering the trigger registers the service pad, and the finished pad opens the barrier,
 * whose completion sends the front horse off and books the fee. The horse's removal event then
 * returns its figure to the pool and closes the barrier. The horses are owned here, while the
 * queue map and the manager's customer list hold plain pointers to them.
 */
#include "places/parking/ParkingLineCollider.h"

#include <algorithm>
#include <string>

#include "characters/common/ParkingHorseUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkState.h"
#include "characters/guests/UnitWalkToRemoveState.h"
#include "data/config/ConstConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventManager.h"
#include "framework/core/Tags.h"
#include "flow/GameManager.h"
#include "places/common/ItemParkingController.h"
#include "places/common/ItemType.h"
#include "places/common/LineController.h"
#include "places/common/PlaceTriggers.h"
#include "places/common/WaiterController.h"
#include "places/parking/ParkingController.h"
#include "places/parking/ParkingView.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

using Config::ConstConfig;
using Events::EventManager;

namespace {
// The boom turns about z, from 180 when closed to 100 when open; the two gates swing 90 about y in
// opposite directions.
constexpr Engine::Vector3 BoomOpen{0.0f, 0.0f, 100.0f};
constexpr Engine::Vector3 BoomClosed{0.0f, 0.0f, 180.0f};
constexpr Engine::Vector3 FirstGateOpen{0.0f, 90.0f, 0.0f};
constexpr Engine::Vector3 SecondGateOpen{0.0f, -90.0f, 0.0f};
constexpr Engine::Vector3 GateClosed{0.0f, 0.0f, 0.0f};
} // namespace

// A fee of 15 with an addition of 0.25 gives 18.75, which is booked as 18.
int ParkingLineCollider::ParkingIncome(int parkingFee, float additionTip) {
    const float fee = static_cast<float>(parkingFee);
    return static_cast<int>(fee + fee * additionTip);
}

void ParkingLineCollider::Start() {
    _gameManager = LoadResourceController::GetInstance().mGameManager;
    _parking = _gameManager ? _gameManager->Parking : nullptr;
    // Only a parking bought when the trigger starts hears horse requests.
    if (!_parking || !_parking->Model->IsPurchased) return;
    EventManager::Instance().onEvent(ConstConfig::Event_CreateHorse, this,
                                     [this](const std::any& payload) { AddHorseToLine(payload); });
    _listening = true;
}

void ParkingLineCollider::Update() {
    // Destroys the horses that OnHorseRemove set aside since the previous update.
    _retired.clear();
}

void ParkingLineCollider::OnDestroy() {
    if (_listening) EventManager::Instance().offEvent(ConstConfig::Event_CreateHorse, this);
    _listening = false;
    // At the level's end the entity module frees the parking before the scene's objects go:
    // only a parking still in play has a pad to leave.
    const bool parkingInPlay = PlaceTriggers::IsStillPlayed(_gameManager) && _gameManager->Parking == _parking;
    if (parkingInPlay && _parking && _parking->Item())
        _parking->Item()->ITEM_FINISHED -= {this, &ParkingLineCollider::OnItemFinished};
    _parking = nullptr;
    for (const auto& horse : _horses) {
        // Unsubscribed before Dispose, so a removal reported from there cannot erase from _horses
        // while this loop walks it.
        horse->ON_REMOVE -= {this, &ParkingLineCollider::OnHorseRemove};
        if (PlaceTriggers::IsStillPlayed(_gameManager)) {
            auto& list = _gameManager->ParkingCustomers;
            // The manager's list holds raw pointers, so the entry has to go before the horse is
            // freed below.
            list.erase(std::remove(list.begin(), list.end(), horse.get()), list.end());
        }
        horse->Dispose();
    }
    _horses.clear();
    _retired.clear();
}

// The payload is not read; the event alone is the request, and each one brings at most one horse.
void ParkingLineCollider::AddHorseToLine(const std::any&) {
    if (!_parking || !_parking->Line()) return;
    // A snapshot of the places: creating a horse writes into the map.
    const LineController::PlaceMap places = _parking->Line()->PlaceUnitMap;
    for (const auto& [place, unit] : places)
        if (!unit) {
            CreateHorse(place);
            return;
        }
    // Every place holds a horse: the request is dropped.
}

void ParkingLineCollider::CreateHorse(Engine::Ref<Engine::Transform> place) {
    ParkingView& view = *_parking->View;
    UI::Pool::ComponentPoolFactory* pool = view.Horses.Get();
    const Injection::Context* root = LoadResourceController::GetInstance().mContext;
    // Both are checked before anything is created, so a failure leaves the queue place free for a
    // later request.
    if (!pool || !root) {
        Engine::Log::Error("Parking " + view.gameObject().name + ": no horse pool or no root context; no horse");
        return;
    }
    Engine::Ref<ParkingHorseUnitView> figure = pool->Get<ParkingHorseUnitView>();
    if (!figure) {
        Engine::Log::Error("Parking " + view.gameObject().name + ": its pool gives no ParkingHorseUnitView");
        return;
    }
    auto horse = std::make_unique<UnitController>(Engine::Ref<UnitView>(figure.Get()), 0, *root, false);
    // The raw pointer is taken before ownership moves into _horses; the queue map and the customer
    // list keep this pointer.
    UnitController* unit = horse.get();
    _horses.push_back(std::move(horse));
    if (const Engine::Transform* spawn = view.UnitSpawnPoint.Get()) {
        // The agent is warped as well as the transform moved, so that navigation starts from the
        // spawn point and not from where the pooled figure last stood.
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->Warp(spawn->position());
        figure->transform().SetPosition(spawn->position());
    }
    unit->SwitchToState(std::make_unique<Unit::UnitWalkState>(place->position()));
    unit->ON_REMOVE += {this, &ParkingLineCollider::OnHorseRemove};
    // Writes to the live map, not to the caller's snapshot; this entry is what marks the place as
    // taken for the next request.
    for (auto& [spot, occupant] : _parking->Line()->PlaceUnitMap)
        if (spot == place) occupant = unit;
    unit->IsParkCustomer = true;
    auto& list = _gameManager->ParkingCustomers;
    if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
}

bool ParkingLineCollider::IsWaiterHired() const {
    const WaiterController* waiter = _gameManager ? _gameManager->Waiter : nullptr;
    return waiter && waiter->Model && waiter->Model->IsPurchased;
}

void ParkingLineCollider::OnTriggerEnter(Engine::Collider& other) {
    if (!_parking || !PlaceTriggers::IsStillPlayed(_gameManager) || !PlaceTriggers::Is(other, Tags::Horse)) return;
    ItemParkingController* pad = _parking->Item();
    // A pad already registered means a service is under way, so another horse entering neither
    // restarts the countdown nor subscribes OnItemFinished a second time.
    if (!pad || _gameManager->ContainsItem(pad)) return;
    // Both durations restart from the model's service time, since the previous service has counted
    // Duration down.
    pad->Model().Duration = _parking->Model->UnitProceedTime;
    pad->Model().DurationNominal = _parking->Model->UnitProceedTime;
    pad->Model().SetChanged();
    pad->ITEM_FINISHED += {this, &ParkingLineCollider::OnItemFinished};
    _gameManager->AddItem(pad, true);
    if (IsWaiterHired())
        EventManager::Instance().dispacthEvent(ConstConfig::Event_Ani_Waiter, ItemType::Parking);
}

void ParkingLineCollider::OnTriggerStay(Engine::Collider& other) {
    if (!_parking || !PlaceTriggers::IsStillPlayed(_gameManager) || !PlaceTriggers::Is(other, Tags::Horse)) return;
    if (!IsWaiterHired()) return; // the player's pad state counts the service down
    ItemParkingController* pad = _parking->Item();
    if (!pad || !_gameManager->ContainsItem(pad)) return;
    // With a fixed step of 0.02, one horse in the volume needs about 50 calls to use up a Duration
    // of 1.
    pad->Model().Duration -= Engine::Time::fixedDeltaTime;
    pad->Model().SetChanged();
    // OnItemFinished takes the pad out of the manager, so later calls stop at the ContainsItem
    // test above and the service finishes once.
    if (pad->Model().Duration <= 0.0f) pad->FireItemFinished();
}

void ParkingLineCollider::OnItemFinished(ItemController* pad) {
    // Balances the subscription made in OnTriggerEnter; left in place, it would add up with each
    // horse served.
    pad->ITEM_FINISHED -= {this, &ParkingLineCollider::OnItemFinished};
    _gameManager->RemoveItem(pad);
    // The horse leaves only when the opening turn has completed, not when the service ends.
    TurnBarrier(true, [this] { OnHorseWalkIn(); });
}

bool ParkingLineCollider::BarrierIsUsable() {
    const size_t pieces = _parking->View->Barrier.size();
    if (pieces == 1 || pieces == 2) return true;
    // The flag limits the message to one per trigger, because this test runs at every opening and
    // closing.
    if (!_barrierReported)
        Engine::Log::Error("Parking " + _parking->View->gameObject().name + ": its barrier has " +
                           std::to_string(pieces) + " pieces (one boom or two gates); it does not move");
    _barrierReported = true;
    return false;
}

void ParkingLineCollider::TurnBarrier(bool open, std::function<void()> onOpened) {
    if (!BarrierIsUsable()) {
        // A barrier that cannot move still runs the continuation at once, so the queue keeps
        // moving and the fee is still earned.
        if (onOpened) onOpened();
        return;
    }
    const auto& barrier = _parking->View->Barrier;
    const auto turn = [this](const Engine::Ref<Engine::Transform>& piece, Engine::Vector3 angles,
                             std::function<void()> done) {
        if (Engine::Transform* transform = piece.Get()) {
            Engine::TweenHandle tween = Engine::Tweens::DORotate(*transform, angles, rotationDuration);
            tween.SetEase(Engine::Ease::Linear);
            if (done) tween.OnComplete(std::move(done));
        } else if (done) {
            // A missing piece has no tween to wait for, so its continuation runs immediately.
            done();
        }
    };
    if (barrier.size() == 1) {
        turn(barrier[0], open ? BoomOpen : BoomClosed, std::move(onOpened));
        return;
    }
    // Only the first gate carries the continuation, so it runs once for the pair; both gates turn
    // for the same rotationDuration.
    turn(barrier[0], open ? FirstGateOpen : GateClosed, std::move(onOpened));
    turn(barrier[1], open ? SecondGateOpen : GateClosed, nullptr);
}

void ParkingLineCollider::OnHorseWalkIn() {
    // Checked again because this runs from a tween's completion, by which time play may have
    // ended.
    if (!_parking || !PlaceTriggers::IsStillPlayed(_gameManager)) return;
    LineController* line = _parking->Line();
    UnitController* front = line ? line->GetFirstCustomer() : nullptr;
    if (!front) return; // the barrier stays open until the next removal closes it
    const Engine::Transform* exit = _parking->View->UnitRemovePoint.Get();
    // Without a removal point the horse walks to the parking's own position.
    front->SwitchToState(std::make_unique<Unit::UnitWalkToRemoveState>(
        exit ? exit->position() : _parking->View->transform().position()));
    // The front horse is fetched and sent off before the queue is rearranged, since rearranging
    // changes who stands first.
    line->RearrangeCustomersLine();
    ParkingModel& model = *_parking->Model;
    Domain::GameModel& saved = *_gameManager->Model;
    // The fee is added to the cash already in the pile: 40 with an income of 18 becomes 58, and
    // that total is saved under the model's ID.
    model.Cash += ParkingIncome(model.ParkingFee, saved.PersonPowerAndPifuStorage().addition_Tip);
    model.SetChanged();
    saved.SavePlaceCash(model.ID, model.Cash);
}

void ParkingLineCollider::OnHorseRemove(UnitController* unit) {
    const auto owned = std::find_if(_horses.begin(), _horses.end(),
                                    [unit](const auto& horse) { return horse.get() == unit; });
    // A unit this trigger does not own is ignored, which also covers a second report for a horse
    // already removed.
    if (owned == _horses.end()) return;
    unit->ON_REMOVE -= {this, &ParkingLineCollider::OnHorseRemove};
    unit->Dispose();
    if (UnitView* figure = unit->View.Get()) {
        // The agent is switched off before the figure goes back to the pool, so an idle figure
        // does not keep navigating.
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
        if (UI::Pool::ComponentPoolFactory* pool = _parking->View->Horses.Get())
            pool->Release(Engine::Ref<UnitView>(figure));
    }
    auto& list = _gameManager->ParkingCustomers;
    list.erase(std::remove(list.begin(), list.end(), unit), list.end());
    // Ownership moves to _retired before the emptied slot is erased; erasing first would destroy
    // the horse during its own call.
    _retired.push_back(std::move(*owned));
    _horses.erase(owned);
    TurnBarrier(false, nullptr);
}

} // namespace Game::Level
