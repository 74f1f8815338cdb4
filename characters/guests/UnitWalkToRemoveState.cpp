#include "characters/guests/UnitWalkToRemoveState.h"

#include "characters/common/UnitController.h"

namespace Game::Level::Unit {

void UnitWalkToRemoveState::Initialize() {
    UnitWalkState::Initialize();
    _unit->UnitVeerIndex = 0;
    _unit->Area = -1;
    _unit->IsGotoBar = false;
    _unit->IsParkCustomer = false;
}

void UnitWalkToRemoveState::OnReachDistance() {
    if (UnitView* view = _unit->View.Get())
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
    // Once at the exit: a guest nobody disposes (or one without an agent) does not report again.
    Dispose();
    _unit->FireUnitRemove();
}

} // namespace Game::Level::Unit
