/*
 * Answers what the shared stock venue asks about the yard: how much wood it holds, its wood pool,
 * whether a seat is free and which state comes first.
 */
#include "places/bonfire/BonfireController.h"

#include "places/bonfire/BonfireInitializeState.h"
#include "places/bonfire/BonfireView.h"
#include "places/venue/StockVenueControllerImpl.h"

namespace Game::Level {

int BonfireTraits::Capacity(const Config::GameConfig& config) {
    return config.BonfireWoodVisitsCountMax;
}

UI::Pool::ComponentPoolFactory* BonfireTraits::Pool(View& view) {
    return view.BonfireWoodPool.Get();
}

bool BonfireTraits::HasFreePlace(const GameManager& manager) {
    return manager.FindAvailableBonfirePlace() != nullptr;
}

std::unique_ptr<BonfireTraits::State> BonfireTraits::FirstState() {
    return std::make_unique<Bonfire::BonfireStates::BonfireInitializeState>();
}

// Instantiated here, where the view and the first state are complete types.
template class Venue::StockVenueController<BonfireTraits>;

} // namespace Game::Level
