/*
 * Leads a guest to its table and, at the seat, moves guest and table on to their next states.
 */
#include "characters/guests/UnitWalkToCanteenRepastState.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitInCanteenRepastState.h"
#include "places/canteen/CanteenRepastController.h"
#include "places/canteen/CanteenRepastUsedState.h"
#include "places/canteen/CanteenRepastView.h"

namespace Game::Level::Unit {

void UnitWalkToCanteenRepastState::Initialize() {
    const CanteenRepastView* view = Repast->View.Get();
    const Engine::Transform* seat = view ? view->CustomerPosition.Get() : nullptr;
    // Set before the base Initialize, which hands the destination to the agent. A table without a
    // seat point is approached at its own position.
    SetDestination(seat ? seat->position() : Repast->Transform()->position());
    UnitWalkState::Initialize();
    Repast->IsAvailable = false;
}

void UnitWalkToCanteenRepastState::OnReachDistance() {
    // Kept in a local, as the guest's switch replaces this state.
    CanteenRepastController* table = Repast;
    _unit->SwitchToState(std::make_unique<UnitInCanteenRepastState>(table));
    table->SwitchToState(std::make_unique<Canteen::CanteenRepastStates::CanteenRepastUsedState>());
}

} // namespace Game::Level::Unit
