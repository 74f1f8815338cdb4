/*
 * Supplies what the shared stock venue needs to act as a horse park: saddle capacity, saddle pool,
 * free-place test and first state.
 */
#include "places/horse/HorseParkController.h"

#include "places/horse/HorseParkInitializeState.h"
#include "places/horse/HorseParkView.h"
#include "places/venue/StockVenueControllerImpl.h"

namespace Game::Level {

int HorseParkTraits::Capacity(const Config::GameConfig& config) {
    return config.HorseSaddleVisitsCountMax;
}

UI::Pool::ComponentPoolFactory* HorseParkTraits::Pool(View& view) {
    return view.HorseSaddlePool.Get();
}

// A free place means a free stall; the saddle stock is not consulted here.
bool HorseParkTraits::HasFreePlace(const GameManager& manager) {
    return manager.FindAvailableMews() != nullptr;
}

std::unique_ptr<HorseParkTraits::State> HorseParkTraits::FirstState() {
    return std::make_unique<Horse::HorseParkStates::HorseParkInitializeState>();
}

// Instantiates the template bodies from StockVenueControllerImpl.h for these traits.
template class Venue::StockVenueController<HorseParkTraits>;

} // namespace Game::Level
