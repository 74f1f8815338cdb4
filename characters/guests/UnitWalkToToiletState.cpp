/*
 * Reserves a toilet cabin for a guest, walks it there and hands the same cabin to the in-cabin
 * state on arrival. Toilet and Cabine are used unchecked, so both must be non-null.
 */
#include "characters/guests/UnitWalkToToiletState.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitInToiletCabineState.h"
#include "places/common/ItemToiletCabineView.h"
#include "places/common/ItemToiletController.h"
#include "places/toilet/ToiletController.h"

namespace Game::Level::Unit {

void UnitWalkToToiletState::Initialize() {
    const ItemToiletCabineView* view = Cabine->View.Get();
    // A cabin without a view is approached at its own transform instead.
    SetDestination(view ? view->CustomerPosition() : Cabine->Transform()->position());
    UnitWalkState::Initialize();
    Toilet->SetCabineFree(Cabine, false);
}

void UnitWalkToToiletState::OnReachDistance() {
    _unit->SwitchToState(std::make_unique<UnitInToiletCabineState>(Cabine));
}

} // namespace Game::Level::Unit
