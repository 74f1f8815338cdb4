#pragma once

#include <memory>

#include "characters/vip/VipView.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "places/common/EntityController.h"
#include "places/common/VipCustmerModel.h"

class LevelView;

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
class RoomController;

namespace Vip {
class VipState;
}

// The VIP guest (the god of wealth): hidden at the exit, it comes to its home point after a show
// interval and waits there; served through its offer window it sleeps in a room and leaves,
// dropping coins between area doors. Built by the entity module; the cash module registers its
// pile and pad.
class VipController : public EntityController {
public:
    // A VIP with no view and no states (the registry's tests).
    VipController();
    // Throws when the hotel has no VIP row.
    VipController(Engine::Ref<VipView> view, const Injection::Context& context);
    ~VipController() override;
    VipController(const VipController&) = delete;
    VipController& operator=(const VipController&) = delete;

    std::unique_ptr<VipCustmerModel> Model;
    Engine::Ref<VipView> View;
    Engine::Vector3 InitialPosition; // the home point
    bool IsWork = false;             // served: from the walk to its room until hidden again
    bool IsPlayAd = false;           // an advert or a share for it is under way
    bool IsLeave = false;            // it started to leave unserved

    ItemController* ItemCashPile() const { return _itemCashPile.get(); }
    Engine::Ref<Engine::Transform> Transform() const override;

    // A bought room it could take now (one waiting or one needing cleaning).
    bool CanTakeRoom() const;
    // Served: takes a bought room (a clean one at random, else the first one needing cleaning),
    // records it and walks there. False, and nothing changes, when the hotel has no bought room.
    bool WalkToRoom();
    // To the level's exit point, where it hides.
    void WalkToRemove();

    void SwitchToState(std::unique_ptr<Vip::VipState> state);
    Vip::VipState* CurrentState() const;
    // Ends the current state; a second call does nothing.
    void Dispose();

private:
    RoomController* ChooseRoom() const;

    GameManager* _gameManager = nullptr;
    ::LevelView* _levelView = nullptr;
    std::unique_ptr<Core::StateManager<Vip::VipState>> _stateManager;
    std::unique_ptr<ItemController> _itemCashPile;
};

} // namespace Game::Level
