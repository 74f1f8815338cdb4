/*
 * Sends the loader's figure to a fixed point through its navigation agent and tests on each timer
 * tick whether it has settled there. The inherited upgrade offer begins before the walk does, and
 * subclasses decide what arrival leads to.
 */
#include "characters/staff/LoaderWalkState.h"

#include "characters/common/LoaderUnitView.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/core/Timer.h"
#include "places/common/LoaderController.h"

namespace Game::Level::Loader::LoaderStates {

void LoaderWalkState::Initialize() {
    LoaderUpdateState::Initialize();
    _loader->IsAtHome = false;
    if (LoaderUnitView* figure = _loader->UnitView()) {
        figure->Walk(_loader->Inventories);
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) {
            // OnTick ignores a disabled agent, so without this the walk could never end.
            agent->SetEnabled(true);
            agent->speed = _loader->Model->Speed;
            agent->SetDestination(_endPosition);
        }
    }
    _walking = true;
    _timer->TICK() += {this, &LoaderWalkState::OnTick};
}

void LoaderWalkState::Dispose() {
    LoaderUpdateState::Dispose();
    // Keeps the tick subscription paired: a second Dispose has nothing left to remove.
    if (!_walking) return;
    _walking = false;
    _timer->TICK() -= {this, &LoaderWalkState::OnTick};
}

void LoaderWalkState::OnTick() {
    if (!_walking) return;
    LoaderUnitView* figure = _loader->UnitView();
    if (!figure) return;
    const Engine::NavMeshAgent* agent = figure->agent().Get();
    if (!agent || !agent->isActiveAndEnabled()) return;
    // The time at the destination is kept between ticks, because arrival has to last.
    if (figure->HoldsArrival(figure->IsAIArrival(), timeAtDestination, _timer->DeltaTime())) OnReachDistance();
}

} // namespace Game::Level::Loader::LoaderStates
