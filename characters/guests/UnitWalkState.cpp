/*
 * Moves a unit to its destination and calls OnReachDistance once arrival has held long enough.
 * Initialize starts the agent, picks the walk animation and subscribes OnTick, so a subclass that
 * chooses its own end point must set it before calling the base Initialize. The tick runs until
 * Dispose, so an OnReachDistance override has to switch the state or dispose it, or it may be
 * called again.
 */
#include "characters/guests/UnitWalkState.h"

#include <memory>

#include "characters/common/EnvHorseAudioItem.h"
#include "characters/common/ParkingHorseUnitView.h"
#include "characters/common/UnitController.h"
#include "characters/guests/UnitIdleState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/Timer.h"

namespace Game::Level::Unit {

void UnitWalkState::Initialize() {
    _unit->IsIdle = false;
    if (UnitView* view = _unit->View.Get()) {
        if (Engine::NavMeshAgent* agent = view->agent().Get()) {
            agent->SetEnabled(true);
            if (agent->gameObject().activeInHierarchy()) agent->SetDestination(_position);
        }
        StartWalkAnimation();
    }
    _timer->TICK() += {this, &UnitWalkState::OnTick};
    _subscribed = true;
}

// Needs a view, which Initialize has checked. The marks are tested in the order special, bar, tea,
// and all three are then cleared: a guest marked for both bar and tea walks with the drink, and
// its tea mark is gone for later walks too.
void UnitWalkState::StartWalkAnimation() {
    UnitView& view = *_unit->View;
    if (_unit->IsSpecialCustomer) {
        view.Walk(1);
    } else if (_unit->IsBarCustomer) {
        view.WalkDrink();
        view.Drink(true);
    } else if (_unit->IsMilkTeaCustomer) {
        view.WalkDrink();
        view.Tea(true);
    } else {
        view.Walk(0);
    }
    _unit->IsBarCustomer = false;
    _unit->IsMilkTeaCustomer = false;
    _unit->IsSpecialCustomer = false;

    if (!view.gameObject().CompareTag("Horse")) return;
    if (auto sound = view.GetComponent<EnvHorseAudioItem>()) sound->PlayHorseJiao(true);
    if (auto rider = view.GetComponent<ParkingHorseUnitView>()) rider->PlayWalk();
}

void UnitWalkState::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _timer->TICK() -= {this, &UnitWalkState::OnTick};
}

bool UnitWalkState::StepStraight(UnitView& view) {
    Engine::Transform& transform = view.transform();
    const Engine::Vector3 toTarget = _position - transform.position();
    const float distance = toTarget.magnitude();
    const float step = _unit->Model->WalkSpeed * _timer->DeltaTime();
    // At speed 2 and a frame of 0.1 s the step is 0.2: from 1.0 away the unit covers a fifth of
    // the way, from 0.15 away it lands on the point. The test also keeps a zero distance out of
    // the division.
    if (distance > step) {
        transform.SetPosition(transform.position() + toTarget * (step / distance));
        return false;
    }
    transform.SetPosition(_position);
    return true;
}

void UnitWalkState::OnTick() {
    UnitView* view = _unit->View.Get();
    if (!view) return;
    const Engine::NavMeshAgent* agent = view->agent().Get();
    // While the agent is off the tick is skipped, and the arrival time counted so far stays as it
    // is.
    if (agent && !agent->isActiveAndEnabled()) return;
    const bool arrived = agent ? view->IsAIArrival() : StepStraight(*view);
    if (view->HoldsArrival(arrived, timeAtDestination, _timer->DeltaTime())) OnReachDistance();
}

void UnitWalkState::OnReachDistance() {
    _unit->SwitchToState(std::make_unique<UnitIdleState>());
}

} // namespace Game::Level::Unit
