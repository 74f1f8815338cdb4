/*
 * Starts the nav agent and the matching animation, then polls for arrival on each timer tick and
 * calls OnReachDistance, which the derived state defines.
 */
#include "characters/pet/PetWalkState.h"

#include "characters/common/PetController.h"
#include "framework/core/Timer.h"

namespace Game::Level::Pet {

PetWalkState::PetWalkState(Engine::Vector3 position, float speed, bool isWalkToRoom)
    : _endPosition(position), _speed(speed), _isWalkToRoom(isWalkToRoom) {}

void PetWalkState::Initialize() {
    if (PetUnitView* view = _pet->View.Get()) {
        if (Engine::NavMeshAgent* agent = view->agent().Get()) {
            // The idle state leaves the agent disabled, so it is enabled before it gets its
            // destination.
            agent->SetEnabled(true);
            agent->SetDestination(_endPosition);
            agent->speed = _speed;
        }
        // The room flag outranks the speed, which then affects the agent but not the choice of
        // animation.
        if (_isWalkToRoom)
            view->Jump();
        else if (_speed >= 1.0f)
            view->Walk_S(1);
        else
            view->Run();
    }
    _listening = true;
    _timer->TICK() += {this, &PetWalkState::OnTick};
}

void PetWalkState::Dispose() {
    // Makes a repeated Dispose harmless, as the handler is removed just once.
    if (!_listening) return;
    _listening = false;
    _timer->TICK() -= {this, &PetWalkState::OnTick};
}

void PetWalkState::OnTick() {
    const PetUnitView* view = _pet->View.Get();
    if (!_listening || !view) return;
    const Engine::NavMeshAgent* agent = view->agent().Get();
    // Arrival is not asked for while the agent is missing or inactive.
    if (agent && agent->isActiveAndEnabled() && view->IsAIArrival()) OnReachDistance();
}

} // namespace Game::Level::Pet
