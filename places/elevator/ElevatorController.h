#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "places/common/ElevatorModel.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection
namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level {

class ElevatorView;
class ItemController;

namespace Elevator::ElevatorState {
class ElevatorState;
}

// The elevator to the next hotel (its number is the next hotel's): bought once the hotel
// reaches the level cap of its stage and the area is bought; bought, its travel pad leads on.
// The entity module builds it from the scene's first elevator view.
class ElevatorController : public Engine::Object {
public:
    using State = Elevator::ElevatorState::ElevatorState;

    // Throws a message naming the view when its row is missing.
    ElevatorController(Engine::Ref<ElevatorView> view, const Injection::Context& context);
    ~ElevatorController() override;
    ElevatorController(const ElevatorController&) = delete;
    ElevatorController& operator=(const ElevatorController&) = delete;

    std::unique_ptr<ElevatorModel> Model;
    Engine::Ref<ElevatorView> View;
    ItemController* ShowHudItem() const { return _showHudItem.get(); }
    ItemController* BuyUpdateItem() const { return _buyUpdateItem.get(); }

    static bool IsPurchasable(int lvl, int targetLvl) { return lvl >= targetLvl; }

    void SwitchToState(std::unique_ptr<State> state);
    State* CurrentState() const;
    // Ends the current state; a second call does nothing.
    virtual void Dispose();

private:
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Core::StateManager<State>> _stateManager;
    std::unique_ptr<ItemController> _showHudItem;
    std::unique_ptr<ItemController> _buyUpdateItem;
};

} // namespace Game::Level
