/*
 * Supplies what the shared venue place controller needs for stalls: the state they start in and
 * the explicit instantiation of the template.
 */
#include "places/horse/HorseMewsController.h"

#include "places/horse/HorseMewsInitializeState.h"
#include "places/horse/HorseMewsView.h"
#include "places/venue/VenuePlaceControllerImpl.h"

namespace Game::Level {

std::unique_ptr<HorseMewsTraits::State> HorseMewsTraits::FirstState() {
    return std::make_unique<Horse::HorseMewsStates::HorseMewsInitializeState>();
}

template class Venue::VenuePlaceController<HorseMewsTraits>;

} // namespace Game::Level
