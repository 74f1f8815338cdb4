/*
 * Sends the figure's agent to the end point and checks on each tick whether the walk is over.
 * Derived states choose the animation and what arrival leads to.
 */
#include "characters/courier/RunBrotherWalkState.h"

#include "characters/courier/RunBrotherController.h"
#include "data/config/GameConfig.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"

namespace Game::Level::RunBrother::RunBrotherStates {

void RunBrotherWalkState::Initialize() {
    if (RunBrotherUnitView* figure = _run->UnitView.Get()) {
        figure->Unhide();
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) {
            agent->SetEnabled(true);
            agent->SetDestination(_endPosition);
            agent->speed = _config->RunSpeed;
        }
        PlayWalk(*figure);
    }
    _listening = true;
    _timer->TICK() += {this, &RunBrotherWalkState::OnTick};
}

void RunBrotherWalkState::Dispose() {
    // Lets a repeated Dispose pass without unsubscribing twice.
    if (!_listening) return;
    _listening = false;
    _timer->TICK() -= {this, &RunBrotherWalkState::OnTick};
}

void RunBrotherWalkState::OnTick() {
    const RunBrotherUnitView* figure = _run->UnitView.Get();
    if (!_listening || !figure) return;
    const Engine::NavMeshAgent* agent = figure->agent().Get();
    if (!agent || !agent->isActiveAndEnabled()) return;
    if (_gameManager->IsRunSpecial) {
        // Cleared even when this walk goes on, so an old touch cannot end a later walk to a guest.
        _gameManager->IsRunSpecial = false;
        if (EndsOnNeedContact()) {
            // This may switch the courier to another state, so nothing of this walk is used
            // afterwards.
            OnReachDistance();
            return;
        }
    }
    if (figure->IsAIArrival()) OnReachDistance();
}

} // namespace Game::Level::RunBrother::RunBrotherStates
