/*
 * Walks a guest to a target whose type is fixed at compile time. Initialize takes the destination
 * from the PlaceOf overload for that type and leaves the walking to the base state, and
 * OnReachDistance swaps in the follow-up state. The state owns the carried good until Dispose,
 * which the destructor also calls.
 */
#include "characters/guests/UnitWalkToSpecialPlaceState.h"

#include <algorithm>

#include "characters/common/UnitController.h"
#include "characters/goods/InventoryController.h"
#include "characters/guests/UnitInBonfirePlaceState.h"
#include "characters/guests/UnitInHorseMewsState.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneObject.h"
#include "places/bonfire/BonfirePlaceController.h"
#include "places/bonfire/BonfirePlaceView.h"
#include "places/horse/HorseMewsController.h"
#include "places/horse/HorseMewsView.h"

namespace Game::Level::Unit {

namespace {

// The guest is ignored here; the parameter gives both overloads the same call shape for
// Initialize.
Engine::Vector3 PlaceOf(const HorseMewsController& stall, const UnitController&) {
    const HorseMewsView* view = stall.View.Get();
    if (view && view->CustomerPosition) return view->CustomerPosition->position();
    return view ? view->transform().position() : Engine::Vector3{};
}

Engine::Vector3 PlaceOf(const BonfirePlaceController& seat, const UnitController& guest) {
    const BonfirePlaceView* view = seat.View.Get();
    if (!view) return {};
    const auto& points = view->CustomerPositions;
    if (points.empty()) return view->transform().position();
    const int index = seat.Contains(&guest) ? seat.GetIndex(&guest) : 1;
    // The clamp keeps the index inside the list: with 3 points index 5 becomes 2, and with a
    // single point the default 1 becomes 0.
    const auto& point = points[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(points.size()) - 1))];
    return point ? point->position() : view->transform().position();
}

} // namespace

template <class T>
UnitWalkToSpecialPlaceState<T>::UnitWalkToSpecialPlaceState(T* target, std::unique_ptr<InventoryController> good)
    : Target(target), _good(std::move(good)) {}

template <class T> UnitWalkToSpecialPlaceState<T>::~UnitWalkToSpecialPlaceState() {
    Dispose();
}

template <class T> void UnitWalkToSpecialPlaceState<T>::Initialize() {
    SetDestination(PlaceOf(*Target, *_unit));
    UnitWalkState::Initialize();
}

template <class T> void UnitWalkToSpecialPlaceState<T>::OnReachDistance() {
    _unit->IsSpecialCustomer = false;
    if constexpr (std::is_same_v<T, HorseMewsController>)
        _unit->SwitchToState(std::make_unique<UnitInHorseMewsState>(Target));
    else
        _unit->SwitchToState(std::make_unique<UnitInBonfirePlaceState>(Target));
}

template <class T> void UnitWalkToSpecialPlaceState<T>::Dispose() {
    UnitWalkState::Dispose();
    if (!_good) return;
    // The good leaves the member before anything is fired, so a second or nested Dispose finds
    // _good empty and removes nothing twice.
    std::unique_ptr<InventoryController> good = std::move(_good);
    good->FireRemove();
    // The view is read while the good is still intact, because its scene object is destroyed after
    // the good's own Dispose.
    const Engine::Ref<InventoryView> view = good->View;
    good->Dispose();
    if (view) Engine::SceneObject::DestroyImmediate(view->gameObject());
}

// The template bodies live in this source file, so each target type must be instantiated here. A
// further type would also need a PlaceOf overload and its own branch in OnReachDistance, whose
// else goes to the bonfire.
template class UnitWalkToSpecialPlaceState<HorseMewsController>;
template class UnitWalkToSpecialPlaceState<BonfirePlaceController>;

} // namespace Game::Level::Unit
