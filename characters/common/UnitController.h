#pragma once

#include <memory>

#include "characters/common/UnitModel.h"
#include "characters/common/UnitView.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Injection {
class Context;
class Injector;
} // namespace Injection

namespace Game::Core {
template <class T> class StateManager;
}

namespace Game::Level::Unit {
class UnitState;
}

namespace Game::Level {

// A walking character: a guest, a receptionist or a parked guest's horse. It keeps its view,
// owns a child context (itself and its injector) and the state machine of its unit states,
// and walks at the guests' or the horses' speed. The game manager lists the guests.
class UnitController : public Engine::Object {
public:
    // An unbuilt unit (no view, no states): what the game manager's registry reads.
    UnitController();
    UnitController(Engine::Ref<UnitView> view, int index, const Injection::Context& context, bool isWalker);
    ~UnitController() override;
    UnitController(const UnitController&) = delete;
    UnitController& operator=(const UnitController&) = delete;

    std::unique_ptr<UnitModel> Model = std::make_unique<UnitModel>();
    Engine::Ref<UnitView> View;
    int Index = 0;
    // Set when the unit enters its idle state, cleared when it starts walking.
    bool IsIdle = false;
    bool IsGotoBar = false;
    bool IsParkCustomer = false;
    bool IsBarCustomer = false;
    // The area of the room the guest was given.
    int Area = 0;

    // Raised with the unit when it has reached its removal point.
    Engine::Event<UnitController*> ON_REMOVE;
    void FireRemove() { ON_REMOVE.Invoke(this); }

    // Disposes the current state, then injects and starts the given one.
    void SwitchToState(std::unique_ptr<Unit::UnitState> state);
    Unit::UnitState* CurrentState() const;
    // Ends the current state; a second call does nothing.
    void Dispose();

private:
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Core::StateManager<Unit::UnitState>> _stateManager;
};

} // namespace Game::Level
