/*
 * Moves the cleaner's figure towards a pad or a fixed transform with its navigation agent and
 * tells the derived state when it has arrived. Initialize aims the agent and subscribes OnTick,
 * which lets the derived state give up, follows a moved target, takes over a level change and then
 * tests for arrival. The derived hooks may switch state in the middle of a tick, and _walking
 * shows whether this walk is still running.
 */
#include "characters/staff/CleanerWalkState.h"

#include "characters/common/CleanerUnitView.h"
#include "engine/core/GameObject.h"
#include "framework/core/Timer.h"
#include "places/common/CleanerController.h"
#include "places/common/CleanerView.h"
#include "places/common/ItemController.h"
#include "services/LoadResourceController.h"

namespace Game::Level::Cleaner::CleanerState {

namespace {
// A target that moved farther than this from where the cleaner aims is aimed at again.
constexpr float ReaimDistance = 0.5f;
// The walk and clean animation variant while the cleaners' speed-up runs.
constexpr int BoostedVariant = 3;
} // namespace

CleanerWalkState::CleanerWalkState(ItemController* item, Engine::Ref<Engine::Transform> target)
    : _Item(item), _tagItem(target) {}

Engine::Ref<Engine::Transform> CleanerWalkState::Target() const {
    // A room's bed pad may move to another cleaning point while the cleaner walks.
    return _Item ? _Item->Transform() : _tagItem;
}

void CleanerWalkState::Initialize() {
    CleanerUpdateState::Initialize();
    if (const Engine::Transform* target = Target().Get()) _tagItemPos = target->position();
    CleanerUnitView* figure = _cleaner->UnitView();
    if (figure) {
        figure->PlayClearVfx(false);
        figure->Unhide();
    }
    PlayWalk();
    // Remembered so that OnTick notices an upgrade paid during the walk.
    thislv = _cleaner->Model->Lvl;
    if (figure) {
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) {
            agent->SetEnabled(true);
            agent->speed = _cleaner->Model->Speed;
            agent->SetDestination(_tagItemPos);
        }
    }
    _walking = true;
    _timer->TICK() += {this, &CleanerWalkState::OnTick};
}

void CleanerWalkState::Dispose() {
    // The flag is cleared along with the subscription, so a tick already under way stops and a
    // second call does not unsubscribe twice.
    if (_walking) {
        _walking = false;
        _timer->TICK() -= {this, &CleanerWalkState::OnTick};
    }
    CleanerUpdateState::Dispose();
}

void CleanerWalkState::PlayWalk() {
    if (CleanerUnitView* figure = _cleaner->UnitView())
        figure->Walk_S(LoadResourceController::IsChickenBloodIng ? BoostedVariant : _cleaner->Model->Lvl);
}

void CleanerWalkState::OnTick() {
    if (!_walking || !_cleaner->View) return;
    // Asked first, so that a pad with no work left ends the walk before it can be re-aimed or
    // counted as reached.
    CheckItemUsed();
    if (!_walking) return; // turned home
    CleanerUnitView* figure = _cleaner->UnitView();
    Engine::NavMeshAgent* agent = figure ? figure->agent().Get() : nullptr;
    // The distance is taken from the last aim, not the last tick, so small shifts add up. A target
    // drifting 0.2 per tick in a straight line is ignored at 0.4 after two ticks and aimed at
    // again at 0.6 after three.
    if (const Engine::Transform* target = Target().Get();
        target && agent && Engine::Vector3::Distance(target->position(), _tagItemPos) > ReaimDistance) {
        _tagItemPos = target->position();
        agent->SetDestination(_tagItemPos);
    }
    if (_cleaner->Model->Lvl != thislv) {
        thislv = _cleaner->Model->Lvl;
        PlayWalk();
        if (agent) agent->speed = _cleaner->Model->Speed;
    }
    if (!agent || !agent->isActiveAndEnabled()) return;
    // timeAtDestination lives in this state, so the time stood at the target carries over from
    // tick to tick. Arrival is handled last because it may replace this state.
    if (figure->HoldsArrival(figure->IsAIArrival(), timeAtDestination, _timer->DeltaTime())) OnReachDistance();
}

} // namespace Game::Level::Cleaner::CleanerState
