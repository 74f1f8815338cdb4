#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/BarModel.h"
#include "places/common/PlaceController.h"

namespace Injection {
class Context;
}

namespace Game::Level {

class BarView;
class ItemBartenderController;
class ItemController;
class LineController;

namespace Bar::BarStates {
class BarState;
}

// The bar of hotels 2 and up: its model (its table row and saved values), the buy pad, the
// collect pad of its pile, the counter pad where guests are served, the guests' queue and the
// bar states. The reception sends some new guests to its queue once it is bought.
class BarController : public PlaceController<BarView, BarModel, Bar::BarStates::BarState> {
public:
    // An unbuilt bar (no view, no pads, no states): what the game manager's registry reads.
    BarController();
    // Throws a message naming the view when its row is missing.
    BarController(Engine::Ref<BarView> view, const Injection::Context& context);
    ~BarController() override;
    BarController(const BarController&) = delete;
    BarController& operator=(const BarController&) = delete;

    // The guests' queue (owned by the bar once built; null on an unbuilt one).
    LineController* Line = nullptr;

    // The counter pad (ItemType Bartender), reached like a reception desk.
    ItemBartenderController* Item() const { return _item.get(); }
    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    int GetTotalReward() const { return Model->PurchaseProgressReward; }

private:
    std::unique_ptr<ItemBartenderController> _item;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    std::unique_ptr<LineController> _line;
};

} // namespace Game::Level
