#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/config/InventoryType.h"
#include "engine/core/Ref.h"
#include "places/common/PlaceController.h"
#include "places/common/UtilityModel.h"

namespace Injection {
class Context;
}

namespace Game::Level {

class ItemUtilityView;
class UtilityView;

namespace Utility::UtilityStates {
class UtilityState;
}

// The storeroom: never paid for, it opens by itself once its area is bought and the stars reach
// its target; its shelves by good. The level builds it and registers it as the game manager's
// Utility.
class UtilityController
    : public PlaceController<UtilityView, UtilityModel, Utility::UtilityStates::UtilityState> {
public:
    using ItemsMapType = std::vector<std::pair<::Game::Config::InventoryType, ItemUtilityView*>>;

    // An unbuilt storeroom (no view, no states): what the game manager's registry reads.
    UtilityController();
    // Throws a message naming the view when its row is missing.
    UtilityController(Engine::Ref<UtilityView> view, const Injection::Context& context);
    ~UtilityController() override;
    // The storeroom of the first storeroom view below the level object; null when there is none
    // or its row is missing (one error naming the view).
    static std::unique_ptr<UtilityController> Create(Engine::GameObject& level,
                                                     const Injection::Context& context);
    UtilityController(const UtilityController&) = delete;
    UtilityController& operator=(const UtilityController&) = delete;

    // The shelves by good, in the view's order; a second shelf of one good is an error (the
    // first is kept).
    ItemsMapType ItemsMap;

private:
    void MapShelves();
};

} // namespace Game::Level
