/*
 * Runs the ride as a loop between two methods: OnTick pulls the rider along and, once the horse
 * has arrived, NextWayPoint gives it the next goal. Initialize stores the models' poses before
 * anything moves, and Dispose puts them back. When no way point is left, NextWayPoint ends the
 * ride, hands the stall on and sends the guest away.
 */
#include "characters/guests/UnitInHorseMewsState.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/common/UnitStaffView.h"
#include "data/config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/core/Timer.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsUsedState.h"

namespace Game::Level::Unit {

namespace {

// Null when the stall has no pad, the pad has no view or no horse is set, so callers have to test
// the result.
UnitView* HorseOf(const HorseMewsController& stall) {
    const ItemHorseMewsView* pad = stall.Item ? stall.Item->View.Get() : nullptr;
    return pad ? pad->HorseUnitView().Get() : nullptr;
}

// Falls back to the view's root transform when no separate model is set, and passes a null view
// through as null.
Engine::Transform* ModelOf(UnitView* view) {
    return view ? (view->LocalTransform ? view->LocalTransform.Get() : &view->transform()) : nullptr;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

} // namespace

void UnitInHorseMewsState::Initialize() {
    // This is the state's own list, which NextWayPoint uses up from the front.
    if (const ItemHorseMewsView* pad = Stall->Item ? Stall->Item->View.Get() : nullptr) _wayPoints = pad->WayPoints();
    UnitView* rider = _unit->View.Get();
    UnitView* horse = HorseOf(*Stall);
    // The poses are local ones: the rider's model and the horse's model move apart from their
    // roots during the ride and come back to where they were on their roots.
    if (Engine::Transform* model = ModelOf(rider)) _riderPosition = model->localPosition();
    if (Engine::Transform* model = ModelOf(horse)) {
        _horsePosition = model->localPosition();
        _horseAngles = model->localEulerAngles();
    }
    if (rider) {
        rider->Ride();
        if (Engine::NavMeshAgent* agent = rider->agent().Get()) agent->SetEnabled(false);
    }
    if (const ItemHorseMewsView* pad = Stall->Item ? Stall->Item->View.Get() : nullptr)
        if (Engine::GameObject* saddle = pad->SaddleObj().Get()) saddle->SetActive(true);
    if (horse) {
        _horseAgent = horse->agent();
        if (Engine::NavMeshAgent* agent = _horseAgent.Get()) {
            // Without auto braking the agent does not slow down as it nears each point.
            agent->autoBraking = false;
            // The agent must be on before NextWayPoint sets a destination, which a disabled agent
            // cannot take.
            agent->SetEnabled(true);
            agent->speed = Tuning().HorseParkWalkSpeed;
        }
        horse->Walk_S(1);
    }
    _timer->TICK() += {this, &UnitInHorseMewsState::OnTick};
    _subscribed = true;
    // Has to come last: with no way points the ride ends inside this call, and Dispose only
    // unhooks the tick and restores the poses once _subscribed is set.
    NextWayPoint();
}

void UnitInHorseMewsState::NextWayPoint() {
    while (!_wayPoints.empty()) {
        const Engine::Ref<Engine::Transform> next = _wayPoints.front();
        _wayPoints.erase(_wayPoints.begin());
        // A point whose object is gone is dropped and the loop tries the next one, so the ride
        // does not stall on it.
        if (!next) continue;
        if (Engine::NavMeshAgent* agent = _horseAgent.Get()) agent->SetDestination(next->position());
        return;
    }
    if (Engine::NavMeshAgent* agent = _horseAgent.Get()) agent->SetEnabled(false);
    // Everything below runs on this state after the switches: keep what it needs first.
    HorseMewsController* stall = Stall;
    // Restores the poses before the stall changes state and the guest starts its next walk.
    Dispose();
    stall->SwitchToState(std::make_unique<Horse::HorseMewsStates::HorseMewsUsedState>());
    if (Probable())
        WalkWholeToilet();
    else
        WalkToRemove();
}

void UnitInHorseMewsState::OnTick() {
    UnitView* horse = HorseOf(*Stall);
    Engine::Transform* rider = ModelOf(_unit->View.Get());
    if (horse && rider) {
        const auto* seat = dynamic_cast<const UnitStaffView*>(horse);
        const Engine::Vector3 holder = seat ? UnitController::GetInventoryPosition(*seat) : horse->transform().position();
        const Engine::Vector3 from = rider->position();
        // Closes 95 percent of the gap on each tick, whatever the frame time: a gap of 1.0 shrinks
        // to 0.05 and then to 0.0025.
        rider->SetPosition(from + (holder - from) * _LerpSpeed);
        const Engine::Vector3 angles = rider->eulerAngles();
        const Engine::Vector3 target = ModelOf(horse)->eulerAngles();
        rider->SetEulerAngles({Lerp(angles.x, target.x, _LerpSpeed), Lerp(angles.y, target.y, _LerpSpeed),
                               Lerp(angles.z, target.z, _LerpSpeed)});
    }
    // The horse has arrived when its path is ready, the rest of the way is within the stopping
    // distance plus the threshold, and its squared speed is below 0.1, which is about 0.32 units
    // per second.
    const Engine::NavMeshAgent* agent = _horseAgent.Get();
    // Without a walking horse (a scene fault) the ride ends at once.
    if (agent && agent->isActiveAndEnabled() &&
        (agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance + arrivalThreshold ||
         agent->velocity().sqrMagnitude() >= 0.1f))
        return;
    NextWayPoint();
}

void UnitInHorseMewsState::Dispose() {
    // A second call returns here, so models that have moved on since the ride are not set back
    // again.
    if (!_subscribed) return;
    _subscribed = false;
    _timer->TICK() -= {this, &UnitInHorseMewsState::OnTick};
    _wayPoints.clear();
    if (Engine::Transform* model = ModelOf(_unit->View.Get())) model->SetLocalPosition(_riderPosition);
    if (Engine::Transform* model = ModelOf(HorseOf(*Stall))) {
        model->SetLocalPosition(_horsePosition);
        model->SetLocalEulerAngles(_horseAngles);
    }
}

} // namespace Game::Level::Unit
