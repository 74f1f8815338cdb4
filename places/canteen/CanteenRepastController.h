#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/CanteenRepastModel.h"
#include "places/common/PlaceController.h"

namespace Injection {
class Context;
}
namespace Game {
class GameManager;
}

namespace Game::Level {

class CanteenRepastView;
class ItemController;
class ItemRepastController;
class UnitController;

namespace Canteen::CanteenRepastStates {
class CanteenRepastState;
}

// A canteen table: its model (its table row and saved values), the dish pad with the dishes
// the seated guest still waits for, the pile's collect pad, the buy pad, whether it is free for
// the next guest and who sits there, and the table's states.
class CanteenRepastController : public PlaceController<CanteenRepastView, CanteenRepastModel,
                                                       Canteen::CanteenRepastStates::CanteenRepastState> {
public:
    // An unbuilt table (no view, no pads, no states): what the game manager's registry reads.
    CanteenRepastController();
    // isPurchased: the table comes with the hall (saved bought at once). Throws a message naming
    // the view when its row is missing.
    CanteenRepastController(Engine::Ref<CanteenRepastView> view, const Injection::Context& context,
                            bool isPurchased);
    ~CanteenRepastController() override;
    CanteenRepastController(const CanteenRepastController&) = delete;
    CanteenRepastController& operator=(const CanteenRepastController&) = delete;

    // The dish pad and the pile's collect pad (owned by the table once built; null on an
    // unbuilt one).
    ItemRepastController* Item = nullptr;
    ItemController* ItemCashPile = nullptr;
    // Free for the next guest: set by the available state, cleared as a guest starts walking here.
    bool IsAvailable = false;
    // The guest seated here (set by its seated state); never owned.
    UnitController* Unit = nullptr;

    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }

    // The front guest of the canteen's queue, whether or not it has reached its place, walks
    // to this table and the queue moves up; nobody is sent when the front place is empty.
    void CheckIfCustomerCanProceedPool(GameManager& gameManager);

private:
    std::unique_ptr<ItemRepastController> _item;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
};

} // namespace Game::Level
