/*
 * Keeps the list of guests at a bonfire seat and gives the shared place controller its pad size
 * and first state.
 */
#include "places/bonfire/BonfirePlaceController.h"

#include "places/bonfire/BonfirePlaceInitializeState.h"
#include "places/bonfire/BonfirePlaceView.h"
#include "places/venue/VenuePlaceControllerImpl.h"

namespace Game::Level {

// A view with 3 customer positions gives a pad for 3 guests.
void BonfirePlaceTraits::SetUpPad(Pad& pad, const View& view) {
    pad.UnitCountMax = static_cast<int>(view.CustomerPositions.size());
}

std::unique_ptr<BonfirePlaceTraits::State> BonfirePlaceTraits::FirstState() {
    return std::make_unique<BonfirePlace::BonfirePlaceStates::BonfirePlaceInitializeState>();
}

template class Venue::VenuePlaceController<BonfirePlaceTraits>;

void BonfirePlaceController::AddUnit(UnitController* unit, int index) {
    if (!Contains(unit)) _unitsMap.emplace_back(unit, index);
}

// The list does not own the guests, so clearing it deletes none of them.
void BonfirePlaceController::RemoveUnit() {
    _unitsMap.clear();
}

// AddUnit accepts 0 as an index too, so a caller that must tell the cases apart asks Contains.
int BonfirePlaceController::GetIndex(const UnitController* unit) const {
    for (const auto& [seated, index] : _unitsMap)
        if (seated == unit) return index;
    return 0;
}

bool BonfirePlaceController::Contains(const UnitController* unit) const {
    for (const auto& entry : _unitsMap)
        if (entry.first == unit) return true;
    return false;
}

} // namespace Game::Level
