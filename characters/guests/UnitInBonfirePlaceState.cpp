/*
 * Seats the guest and then runs two countdowns from the one-second tick, one for sitting with room
 * left at the seat and one for a full seat. Whichever runs out first ends the stay through
 * EndStay, which clears the seat and sends every seated guest on. Each guest's state holds its own
 * counts, so the first to run out decides for all of them.
 */
#include "characters/guests/UnitInBonfirePlaceState.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "characters/common/UnitController.h"
#include "engine/core/Transform.h"
#include "framework/core/Timer.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfirePlaceUsedState.h"
#include "places/bonfire/BonfirePlaceView.h"

namespace Game::Level::Unit {

void UnitInBonfirePlaceState::Initialize() {
    _unit->IsIdle = true;
    _staySingle = Seat->Model->StaySingleDuration;
    _stayFull = Seat->Model->StayDuration;
    if (ItemBonfirePlaceView* pad = Seat->Item ? Seat->Item->View.Get() : nullptr)
        pad->SetVisual(ItemBonfirePlaceView::Seated);
    if (UnitView* view = _unit->View.Get()) {
        if (Engine::NavMeshAgent* agent = view->agent().Get()) agent->SetEnabled(false);
        view->CuoShou();
        const BonfirePlaceView* seatView = Seat->View.Get();
        if (seatView && !seatView->CustomerPositions.empty() && Seat->Contains(_unit)) {
            const auto& points = seatView->CustomerPositions;
            // Keeps the index inside the list: with two points, an index of 5 becomes 1 and one of
            // -1 becomes 0.
            const int index = std::clamp(Seat->GetIndex(_unit), 0, static_cast<int>(points.size()) - 1);
            if (const Engine::Transform* point = points[static_cast<size_t>(index)].Get()) {
                Engine::Transform& transform = view->transform();
                transform.SetRotation(point->rotation());
                const Engine::Vector3 at = transform.position();
                // The shift starts from where the guest stands, as only the turn comes from the
                // point: at x 2.0, index 0 sits at 1.6 and the others at 2.4.
                transform.SetPosition({at.x + (index == 0 ? -SideShift : SideShift), at.y + RaiseShift, at.z});
            }
        }
    }
    _timer->ONE_SECOND_TICK() += {this, &UnitInBonfirePlaceState::OnSecond};
    _subscribed = true;
}

void UnitInBonfirePlaceState::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    _timer->ONE_SECOND_TICK() -= {this, &UnitInBonfirePlaceState::OnSecond};
}

void UnitInBonfirePlaceState::OnSecond() {
    // A seat without a pad counts as having room, so only the single count can end a stay there.
    const bool seatHasRoom = Seat->Item == nullptr || Seat->Item->IsAvailable();
    // Runs on every tick, even while the seat is full. The test is for below zero, so a duration
    // of 10 ends on the eleventh tick.
    _staySingle -= 1.0f;
    if (_staySingle < 0.0f && seatHasRoom) {
        EndStay();
        return;
    }
    if (seatHasRoom) return;
    for (const auto& [guest, index] : Seat->UnitsMap())
        if (guest && !guest->IsIdle) return; // still walking in
    _stayFull -= 1.0f;
    if (_stayFull < 0.0f) EndStay();
}

void UnitInBonfirePlaceState::EndStay() {
    // Everything below runs on this state after the switches: keep what it needs first.
    BonfirePlaceController* seat = Seat;
    UnitController* self = _unit;
    std::vector<UnitController*> others;
    // Gathered before RemoveUnit, because the loop that sends these guests off runs after the seat
    // has been given up.
    for (const auto& [guest, index] : seat->UnitsMap())
        if (guest && guest != self) others.push_back(guest);
    // Unhooks the tick first, so no further second is counted while the seat and the guests change
    // state.
    Dispose();
    // Used: marked full whatever the seat's size, so no guest is seated before it is cleared.
    if (seat->Item) seat->Item->UnitCount = seat->Item->UnitCountMax;
    seat->RemoveUnit();
    seat->SwitchToState(std::make_unique<BonfirePlace::BonfirePlaceStates::BonfirePlaceUsedState>());
    for (UnitController* other : others)
        WalkToRemove(*other);
    if (Probable())
        WalkWholeToilet();
    else
        WalkToRemove();
}

} // namespace Game::Level::Unit
