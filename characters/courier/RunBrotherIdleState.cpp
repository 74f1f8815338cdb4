/*
 * Frees the courier for a new job and parks its figure. The agent is switched off while it stands;
 * the next walk switches it on again.
 */
#include "characters/courier/RunBrotherIdleState.h"

#include "characters/courier/RunBrotherController.h"
#include "engine/core/Transform.h"

namespace Game::Level::RunBrother::RunBrotherStates {

namespace {
constexpr float HomeYaw = 180.0f;
}

void RunBrotherIdleState::Initialize() {
    _run->IsWork = false;
    RunBrotherUnitView* figure = _run->UnitView.Get();
    if (!figure) return;
    figure->transform().SetEulerAngles({0.0f, HomeYaw, 0.0f});
    if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->SetEnabled(false);
    figure->Idle();
}

} // namespace Game::Level::RunBrother::RunBrotherStates
