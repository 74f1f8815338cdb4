/*
 * Runs a queue as a fixed row of places whose guest pointers shift toward the front. A guest
 * leaves by having its pointer overwritten with the one behind, and each guest that moves up is
 * sent walking to its new place. The full move-up and the removal at an index share MoveUpFrom;
 * the second-place variant makes its own single step.
 */
#include "places/common/LineController.h"

#include <memory>

#include "characters/common/UnitController.h"
#include "characters/guests/UnitWalkState.h"
#include "places/common/RouteView.h"

namespace Game::Level {

LineController::LineController(const RouteView& route) {
    for (const Place& point : route.Points)
        PlaceUnitMap.emplace_back(point, nullptr);
}

LineController::Place LineController::GetAvailablePlace() const {
    for (const auto& [place, unit] : PlaceUnitMap)
        if (unit == nullptr) return place;
    return {};
}

UnitController* LineController::GetFirstCustomer() const {
    return PlaceUnitMap.empty() ? nullptr : PlaceUnitMap.front().second;
}

UnitController* LineController::GetCustomer(int index) const {
    if (index < 0 || index >= static_cast<int>(PlaceUnitMap.size())) return nullptr;
    return PlaceUnitMap[static_cast<std::size_t>(index)].second;
}

void LineController::RearrangeCustomersLine() {
    MoveUpFrom(1);
}

void LineController::RearrangeCustomersLine2() {
    // With two places nobody can stand third, so the second is simply freed; with fewer there is
    // nothing to change.
    if (PlaceUnitMap.size() < 3) {
        if (PlaceUnitMap.size() == 2) PlaceUnitMap[1].second = nullptr;
        return;
    }
    UnitController* third = PlaceUnitMap[2].second;
    PlaceUnitMap[1].second = third;
    WalkTo(third, PlaceUnitMap[1].first);
    PlaceUnitMap[2].second = nullptr;
}

void LineController::RemoveCustomerAt(int index) {
    if (index < 0 || index >= static_cast<int>(PlaceUnitMap.size())) return;
    // With five places and index 2, from is 3: place 2 takes the guest of 3, place 3 the guest of
    // 4, and place 4 becomes free.
    MoveUpFrom(index + 1);
}

void LineController::MoveUpFrom(int from) {
    // A copy of the places: a guest's new walk may look at the queue while it moves.
    const PlaceMap places = PlaceUnitMap;
    const int count = static_cast<int>(places.size());
    for (int i = from - 1; i < count; ++i) {
        if (i < 0) continue;
        // The last place has nobody behind it, so it gets null.
        UnitController* behind = i + 1 < count ? places[static_cast<std::size_t>(i + 1)].second : nullptr;
        PlaceUnitMap[static_cast<std::size_t>(i)].second = behind;
        WalkTo(behind, places[static_cast<std::size_t>(i)].first);
    }
}

void LineController::WalkTo(UnitController* unit, const Place& place) {
    // An empty place moves up as null and needs no walk.
    if (unit == nullptr || !place) return;
    unit->SwitchToState(std::make_unique<Unit::UnitWalkState>(place->position()));
}

} // namespace Game::Level
