#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "places/common/EntityController.h"

namespace Injection {
class Context;
}
namespace Game::Core {
template <class T> class StateManager;
}
namespace Game::Level {
class ItemController;
}

namespace Game::Level::Venue {

// The controller of a stall, seat or table of a venue: its model (its table row by number and
// the saved purchase), its own pad, the buy pad and its states. A kind gives its types through
// its Traits:
//
//     struct HorseMewsTraits {
//         using Model = HorseMewsModel;  using View = HorseMewsView;  using Pad = ItemHorseMewsController;
//         using State = Horse::HorseMewsStates::HorseMewsState;
//         static constexpr Config::EntityType Kind = Config::EntityType::HorseMews;
//         static void SetUpPad(Pad&, const View&);        // what the pad takes from the view
//         static std::unique_ptr<State> FirstState();
//     };
//
// The member definitions live in VenuePlaceControllerImpl.h, instantiated by each kind's source.
template <class Traits> class VenuePlaceController : public EntityController {
public:
    using State = typename Traits::State;
    using Model_t = typename Traits::Model;
    using View_t = typename Traits::View;
    using Pad_t = typename Traits::Pad;

    ~VenuePlaceController() override;
    VenuePlaceController(const VenuePlaceController&) = delete;
    VenuePlaceController& operator=(const VenuePlaceController&) = delete;

    std::unique_ptr<Model_t> Model;
    Engine::Ref<View_t> View;
    // The place's own pad (null in a scene without one).
    Pad_t* Item = nullptr;

    ItemController* ItemBuyUpdate() const { return _itemBuyUpdate.get(); }
    Engine::Ref<Engine::Transform> Transform() const override;

    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;
    // Ends the current state; a second call does nothing.
    void Dispose();

protected:
    // An unbuilt place (no view, no pads, no states): what the game manager's registry reads.
    VenuePlaceController();
    // Builds the place from its view; called by the kind's constructor, so the controller is
    // installed in its context under the kind's own class. isPurchased: the place comes with
    // its venue (saved as bought at once). Throws a message naming the view when its row is
    // missing.
    void Build(Engine::Ref<View_t> view, const Injection::Context& context, bool isPurchased);

private:
    std::unique_ptr<Core::StateManager<State>> _stateManager;
    std::unique_ptr<Pad_t> _item;
    std::unique_ptr<ItemController> _itemBuyUpdate;
};

} // namespace Game::Level::Venue
