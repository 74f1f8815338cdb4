#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "places/common/PlaceController.h"
#include "places/common/WaiterView.h"

namespace Injection {
class Context;
}

namespace Game::Level {

namespace Waiter {
class WaiterState;
}

// The stationary waiter at the parking (hotel 1) or the bar: bought once on its pad, then it
// only animates when a horse or a guest is served there. The entity module builds it from the
// scene's waiter view; the parking and the bar read whether it is bought.
class WaiterController : public PlaceController<WaiterView, EntityModel, Waiter::WaiterState> {
public:
    // An unbuilt waiter (no view, no pad, no states): what the game manager's registry reads.
    WaiterController();
    // Throws a message naming the view when its row is missing.
    WaiterController(Engine::Ref<WaiterView> view, const Injection::Context& context);
    ~WaiterController() override;
    WaiterController(const WaiterController&) = delete;
    WaiterController& operator=(const WaiterController&) = delete;

    // Model: a WaiterStaticModel once built.
    WaiterUnitView* UnitView() const { return View ? View->UnitView.Get() : nullptr; }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }

private:
    std::unique_ptr<ItemController> _itemBuyUpdate;
};

} // namespace Game::Level
