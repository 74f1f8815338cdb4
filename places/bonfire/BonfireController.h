#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/BonfireModel.h"
#include "places/common/ItemBonfireAreaWoodController.h"

namespace Injection {
class Context;
}
namespace Game {
class GameManager;
}
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {

class ItemController;
class LineController;
class BonfireView;

namespace Bonfire::BonfireStates {
class BonfireState;
}

// The bonfire yard of hotel 3: its model (its table row and saved values), the wood pad with
// its stock, the buy pad, the collect pad of its pile, the guests' queue, and the yard's
// states. Guests queue, take wood (paying the yard's fee) and sit at a free seat by the fire.
class BonfireController : public EntityController {
public:
    using State = Bonfire::BonfireStates::BonfireState;

    // An unbuilt yard (no view, no pads, no states): what the game manager's registry reads.
    BonfireController();
    // Throws a message naming the view when its row is missing.
    BonfireController(Engine::Ref<BonfireView> view, const Injection::Context& context);
    ~BonfireController() override;
    BonfireController(const BonfireController&) = delete;
    BonfireController& operator=(const BonfireController&) = delete;

    std::unique_ptr<BonfireModel> Model;
    Engine::Ref<BonfireView> View;
    // The wood pad (null in a scene without one).
    ItemBonfireAreaWoodController* Item = nullptr;
    // The guests' queue (null in a scene without one).
    LineController* Line = nullptr;

    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    Engine::Ref<Engine::Transform> Transform() const override;
    int GetTotalReward() const { return Model->PurchaseProgressReward; }

    // With a free seat and wood in stock, sends the first idle guest of the queue to the wood
    // pad.
    void CheckIfCustomerCanProceedPool();

    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;
    // Ends the current state, then releases and destroys the pooled wood; a second call
    // does nothing.
    void Dispose();

private:
    GameManager* _gameManager = nullptr;
    std::unique_ptr<Core::StateManager<State>> _stateManager;
    std::unique_ptr<ItemBonfireAreaWoodController> _item;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    std::unique_ptr<LineController> _line;
    bool _disposed = false;
};

} // namespace Game::Level
