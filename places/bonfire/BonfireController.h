#pragma once

#include <memory>

#include "data/config/EntityType.h"
#include "engine/core/Ref.h"
#include "places/common/BonfireModel.h"
#include "places/common/ItemBonfireAreaWoodController.h"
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

class BonfireView;

namespace Bonfire::BonfireStates {
class BonfireState;
}

// What the bonfire yard is among the stock venues: wood, one visit per guest of a seat.
struct BonfireTraits {
    using Model = BonfireModel;
    using View = BonfireView;
    using Pad = ItemBonfireAreaWoodController;
    using State = Bonfire::BonfireStates::BonfireState;
    static constexpr Config::EntityType Kind = Config::EntityType::Bonfire;
    static int Capacity(const Config::GameConfig& config);
    static UI::Pool::ComponentPoolFactory* Pool(View& view);
    static bool HasFreePlace(const GameManager& manager);
    static std::unique_ptr<State> FirstState();
};

// The bonfire yard of hotel 3: guests queue, take wood (paying the yard's fee) and sit at a
// free seat by the fire; staff and the player bring wood 8 visits at a time.
class BonfireController final : public Venue::StockVenueController<BonfireTraits> {
public:
    // An unbuilt yard: what the game manager's registry reads.
    BonfireController() = default;
    BonfireController(Engine::Ref<BonfireView> view, const Injection::Context& context) { Build(view, context); }
};

} // namespace Game::Level
