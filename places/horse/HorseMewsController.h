#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/HorseMewsModel.h"
#include "places/common/ItemHorseMewsController.h"

namespace Injection {
class Context;
}
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {

class ItemController;
class HorseMewsView;

namespace Horse::HorseMewsStates {
class HorseMewsState;
}

// A horse stall of the horse park: its model (its table row and saved purchase), the stall pad
// (the horse's feeding after a ride), the buy pad, whether it is free for the next guest, and
// the stall states.
class HorseMewsController : public EntityController {
public:
    using State = Horse::HorseMewsStates::HorseMewsState;

    // An unbuilt stall (no view, no pads, no states): what the game manager's registry reads.
    HorseMewsController();
    // isPurchased: the stall comes with the park (saved as bought at once). Throws a message
    // naming the view when its row is missing.
    HorseMewsController(Engine::Ref<HorseMewsView> view, const Injection::Context& context, bool isPurchased);
    ~HorseMewsController() override;
    HorseMewsController(const HorseMewsController&) = delete;
    HorseMewsController& operator=(const HorseMewsController&) = delete;

    std::unique_ptr<HorseMewsModel> Model;
    Engine::Ref<HorseMewsView> View;
    // Free for a guest to ride: set by the available state, cleared by the guest taking it.
    bool IsAvailable = false;
    // The stall pad (null in a scene without one).
    ItemHorseMewsController* Item = nullptr;

    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    Engine::Ref<Engine::Transform> Transform() const override;

    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;
    // Ends the current state; a second call does nothing.
    void Dispose();

private:
    std::unique_ptr<Core::StateManager<State>> _stateManager;
    std::unique_ptr<ItemHorseMewsController> _item;
    std::unique_ptr<ItemController> _itemBuyUpdate;
};

} // namespace Game::Level
