#include "characters/guests/UnitWalkState.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitIdleState.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/core/Timer.h"

namespace Game::Level::Unit {

void UnitWalkState::Initialize() {
    _unit->IsIdle = false;
    // The straight-line walk moves the figure itself: its navigation agent must not hold it.
    if (UnitView* view = _unit->View.Get())
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
    _timer->TICK() += {this, &UnitWalkState::OnTick};
    _subscribed = true;
}

void UnitWalkState::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _timer->TICK() -= {this, &UnitWalkState::OnTick};
}

void UnitWalkState::OnTick() {
    UnitView* view = _unit->View.Get();
    if (!view) {
        Dispose();
        return;
    }
    Engine::Transform& transform = view->transform();
    const Engine::Vector3 toTarget = _position - transform.position();
    const float distance = toTarget.magnitude();
    const float step = _unit->Model->WalkSpeed * _timer->DeltaTime();
    if (distance > step) {
        transform.SetPosition(transform.position() + toTarget * (step / distance));
        return;
    }
    transform.SetPosition(_position);
    Dispose();
    OnArrived();
}

void UnitWalkState::OnArrived() {
    _unit->SwitchToState(std::make_unique<UnitIdleState>());
}

} // namespace Game::Level::Unit
