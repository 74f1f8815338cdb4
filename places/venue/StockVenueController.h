#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/EntityController.h"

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
} // namespace Game::Level

namespace Game::Level::Venue {

// The controller of a venue that guests take a stock from (the horse park's saddles, the
// bonfire yard's wood): its model (its table row and saved values), the stock pad, the buy pad,
// the collect pad of its pile, the guests' queue and the venue's states. A kind gives its
// types and differences through its Traits:
//
//     struct HorseParkTraits {
//         using Model = HorseParkModel;  using View = HorseParkView;  using Pad = ...;
//         using State = Horse::HorseParkStates::HorseParkState;
//         static constexpr Config::EntityType Kind = Config::EntityType::HorsePark;
//         static int Capacity(const Config::GameConfig&);           // the stock's capacity
//         static UI::Pool::ComponentPoolFactory* Pool(View&);       // the goods handed to guests
//         static bool HasFreePlace(const GameManager&);             // a stall or seat is free
//         static std::unique_ptr<State> FirstState();
//     };
//
// The member definitions live in StockVenueControllerImpl.h, instantiated by each kind's source.
template <class Traits> class StockVenueController : public EntityController {
public:
    using State = typename Traits::State;
    using Model_t = typename Traits::Model;
    using View_t = typename Traits::View;
    using Pad_t = typename Traits::Pad;

    ~StockVenueController() override;
    StockVenueController(const StockVenueController&) = delete;
    StockVenueController& operator=(const StockVenueController&) = delete;

    std::unique_ptr<Model_t> Model;
    Engine::Ref<View_t> View;
    // The stock pad (null in a scene without one).
    Pad_t* Item = nullptr;
    // The guests' queue (null in a scene without one).
    LineController* Line = nullptr;

    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    Engine::Ref<Engine::Transform> Transform() const override;
    int GetTotalReward() const { return Model->PurchaseProgressReward; }

    // With a free stall or seat and stock left, sends the first idle guest of the queue to the
    // stock pad.
    void CheckIfCustomerCanProceedPool();

    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;
    // Ends the current state, then releases and destroys the pooled goods; a second call does
    // nothing.
    void Dispose();

protected:
    // An unbuilt venue (no view, no pads, no states): what the game manager's registry reads.
    StockVenueController();
    // Builds the venue from its view; called by the kind's constructor, so the controller is
    // installed in its context under the kind's own class. Throws a message naming the view
    // when its row is missing.
    void Build(Engine::Ref<View_t> view, const Injection::Context& context);

private:
    GameManager* _gameManager = nullptr;
    std::unique_ptr<Core::StateManager<State>> _stateManager;
    std::unique_ptr<Pad_t> _item;
    std::unique_ptr<ItemController> _itemCashPile;
    std::unique_ptr<ItemController> _itemBuyUpdate;
    std::unique_ptr<LineController> _line;
    bool _disposed = false;
};

} // namespace Game::Level::Venue
