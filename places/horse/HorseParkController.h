#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "places/common/EntityController.h"
#include "places/common/HorseParkModel.h"
#include "places/common/ItemHorseParkSaddleController.h"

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
class HorseParkView;

namespace Horse::HorseParkStates {
class HorseParkState;
}

// The horse park of hotel 2: its model (its table row and saved values), the saddle pad with
// its stock, the buy pad, the collect pad of its pile, the guests' queue, and the horse park
// states. Guests queue, take a saddle (paying the park's fee) and ride a free stall's horse.
class HorseParkController : public EntityController {
public:
    using State = Horse::HorseParkStates::HorseParkState;

    // An unbuilt park (no view, no pads, no states): what the game manager's registry reads.
    HorseParkController();
    // Throws a message naming the view when its row is missing.
    HorseParkController(Engine::Ref<HorseParkView> view, const Injection::Context& context);
    ~HorseParkController() override;
    HorseParkController(const HorseParkController&) = delete;
    HorseParkController& operator=(const HorseParkController&) = delete;

    std::unique_ptr<HorseParkModel> Model;
    Engine::Ref<HorseParkView> View;
    // The saddle pad (null in a scene without one).
    ItemHorseParkSaddleController* Item = nullptr;
    // The guests' queue (null in a scene without one).
    LineController* Line = nullptr;

    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    Engine::Ref<Engine::Transform> Transform() const override;
    int GetTotalReward() const { return Model->PurchaseProgressReward; }

    // With a free stall and a saddle in stock, sends the first idle guest of the queue to the
    // saddle pad.
    void CheckIfCustomerCanProceedPool();

    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;
    // Ends the current state, then releases and destroys the pooled saddles; a second call
    // does nothing.
    void Dispose();

private:
    GameManager* _gameManager = nullptr;
    std::unique_ptr<Core::StateManager<State>> _stateManager;
    std::unique_ptr<ItemHorseParkSaddleController> _item;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    std::unique_ptr<LineController> _line;
    bool _disposed = false;
};

} // namespace Game::Level
