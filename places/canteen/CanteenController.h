#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/config/InventoryType.h"
#include "engine/core/Ref.h"
#include "places/common/CanteenModel.h"
#include "places/common/PlaceController.h"

namespace Injection {
class Context;
}

namespace Game::Level {

class CanteenView;
class ItemController;
class ItemUtilityView;
class LineController;

namespace Canteen::CanteenStates {
class CanteenState;
}

// The canteen hall of hotels 2 and 3: its model (its table row and saved values), its shelves
// by the good they hold (None: the discard point), the buy pad, the guests' queue and the hall's
// states. Its tables are built by the entity module once the hall is bought.
class CanteenController
    : public PlaceController<CanteenView, CanteenModel, Canteen::CanteenStates::CanteenState> {
public:
    using ItemsMapType = std::vector<std::pair<::Game::Config::InventoryType, ItemUtilityView*>>;

    // An unbuilt canteen (no view, no pads, no states): what the game manager's registry reads.
    CanteenController();
    // Throws a message naming the view when its row is missing.
    CanteenController(Engine::Ref<CanteenView> view, const Injection::Context& context);
    ~CanteenController() override;
    CanteenController(const CanteenController&) = delete;
    CanteenController& operator=(const CanteenController&) = delete;

    // The shelves in the view's order, one per good; a second shelf of a good is left out.
    ItemsMapType ItemsMap;
    // The guests' queue (owned by the canteen once built; null on an unbuilt one).
    LineController* Line = nullptr;

    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    int GetTotalReward() const { return Model->PurchaseProgressReward; }

private:
    void BuildShelves();

    std::unique_ptr<ItemController> _itemBuyUpdate;
    std::unique_ptr<LineController> _line;
};

} // namespace Game::Level
