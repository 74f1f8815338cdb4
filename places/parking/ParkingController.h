#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/ParkingModel.h"
#include "places/common/PlaceController.h"

namespace Injection {
class Context;
}

namespace Game::Level {

class ItemController;
class ItemParkingController;
class LineController;
class ParkingView;

namespace Parking::ParkingStates {
class ParkingState;
}

// The horse parking of hotel 1: its model (its table row and saved values), the buy pad, the
// collect pad of its pile, the horses' queue and the service pad at the barrier, and the
// parking states. The horses themselves are run by the line trigger (ParkingLineCollider).
class ParkingController
    : public PlaceController<ParkingView, ParkingModel, Parking::ParkingStates::ParkingState> {
public:
    // An unbuilt parking (no view, no pads, no states): what the game manager's registry reads.
    ParkingController();
    // Throws a message naming the view when its row is missing.
    ParkingController(Engine::Ref<ParkingView> view, const Injection::Context& context);
    ~ParkingController() override;
    ParkingController(const ParkingController&) = delete;
    ParkingController& operator=(const ParkingController&) = delete;

    ItemParkingController* Item() const { return _item.get(); }
    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    LineController* Line() const { return _line.get(); }
    int GetTotalReward() const { return Model->PurchaseProgressReward; }

private:
    std::unique_ptr<ItemParkingController> _item;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    std::unique_ptr<LineController> _line;
};

} // namespace Game::Level
