#pragma once

#include <memory>

#include "data/config/EntityType.h"
#include "engine/core/Ref.h"
#include "places/common/HorseMewsModel.h"
#include "places/common/ItemHorseMewsController.h"
#include "places/venue/VenuePlaceController.h"

namespace Game::Level {

class HorseMewsView;

namespace Horse::HorseMewsStates {
class HorseMewsState;
}

// What a horse stall is among the venues' places.
struct HorseMewsTraits {
    using Model = HorseMewsModel;
    using View = HorseMewsView;
    using Pad = ItemHorseMewsController;
    using State = Horse::HorseMewsStates::HorseMewsState;
    static constexpr Config::EntityType Kind = Config::EntityType::HorseMews;
    static void SetUpPad(Pad&, const View&) {}
    static std::unique_ptr<State> FirstState();
};

// A horse stall of the horse park: its horse lent to one guest for a ride, then fed (the stall
// pad) before the next guest.
class HorseMewsController final : public Venue::VenuePlaceController<HorseMewsTraits> {
public:
    // An unbuilt stall: what the game manager's registry reads.
    HorseMewsController() = default;
    // isPurchased: the stall comes with the park.
    HorseMewsController(Engine::Ref<HorseMewsView> view, const Injection::Context& context, bool isPurchased) {
        Build(view, context, isPurchased);
    }

    // Free for a guest to ride: set by the available state, cleared by the guest taking it.
    bool IsAvailable = false;
};

} // namespace Game::Level
