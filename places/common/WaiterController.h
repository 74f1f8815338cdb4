#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/EntityModel.h"
#include "places/common/ItemController.h"
#include "places/common/WaiterView.h"

namespace Injection {
class Context;
}
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {

namespace Waiter {
class WaiterState;
}

// The stationary waiter at the parking (hotel 1) or the bar: bought once on its pad, then it
// only animates when a horse or a guest is served there. The entity module builds it from the
// scene's waiter view; the parking and the bar read whether it is bought.
class WaiterController : public EntityController {
public:
    // An unbuilt waiter (no view, no pad, no states): what the game manager's registry reads.
    WaiterController();
    // Throws a message naming the view when its row is missing.
    WaiterController(Engine::Ref<WaiterView> view, const Injection::Context& context);
    ~WaiterController() override;
    WaiterController(const WaiterController&) = delete;
    WaiterController& operator=(const WaiterController&) = delete;

    // A WaiterStaticModel once built.
    std::unique_ptr<EntityModel> Model = std::make_unique<EntityModel>();
    Engine::Ref<WaiterView> View;

    WaiterUnitView* UnitView() const { return View ? View->UnitView.Get() : nullptr; }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    Engine::Ref<Engine::Transform> Transform() const override;

    void SwitchToState(std::unique_ptr<Waiter::WaiterState> state);
    Waiter::WaiterState* CurrentState() const;
    // Ends the current state; a second call does nothing.
    void Dispose();

private:
    std::unique_ptr<Core::StateManager<Waiter::WaiterState>> _stateManager;
    std::unique_ptr<ItemController> _itemBuyUpdate;
};

} // namespace Game::Level
