#pragma once

#include <memory>

#include "data/config/EntityType.h"
#include "engine/core/Ref.h"
#include "places/common/HorseParkModel.h"
#include "places/common/ItemHorseParkSaddleController.h"
#include "places/venue/StockVenueController.h"

namespace Game {
class GameManager;
}
namespace Game::Config {
class GameConfig;
}
namespace Game::UI::Pool {
class ComponentPoolFactory;
}

namespace Game::Level {

class HorseParkView;

namespace Horse::HorseParkStates {
class HorseParkState;
}

// What the horse park is among the stock venues: saddles, one per ride of a free stall.
struct HorseParkTraits {
    using Model = HorseParkModel;
    using View = HorseParkView;
    using Pad = ItemHorseParkSaddleController;
    using State = Horse::HorseParkStates::HorseParkState;
    static constexpr Config::EntityType Kind = Config::EntityType::HorsePark;
    static int Capacity(const Config::GameConfig& config);
    static UI::Pool::ComponentPoolFactory* Pool(View& view);
    static bool HasFreePlace(const GameManager& manager);
    static std::unique_ptr<State> FirstState();
};

// The horse park of hotel 2: guests queue, take a saddle (paying the park's fee) and ride a
// free stall's horse; staff and the player bring saddles 8 at a time.
class HorseParkController final : public Venue::StockVenueController<HorseParkTraits> {
public:
    // An unbuilt park: what the game manager's registry reads.
    HorseParkController() = default;
    HorseParkController(Engine::Ref<HorseParkView> view, const Injection::Context& context) { Build(view, context); }
};

} // namespace Game::Level
