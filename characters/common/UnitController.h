#pragma once

#include <memory>

#include "characters/common/UnitModel.h"
#include "characters/common/UnitView.h"
#include "data/config/InventoryType.h"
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

class UnitStaffView;

// A walking character: a guest, a receptionist or a parked guest's horse. It keeps its view,
// owns a child context (itself and its injector) and the state machine of its unit states,
// and walks at the guests' or the horses' speed. The game manager lists the guests. Where a
// guest goes is decided by its states (characters/guests).
class UnitController : public Engine::Object {
public:
    // An unbuilt unit (no view, no states): what the game manager's registry reads.
    UnitController();
    // isCustomer: a guest or receptionist (guests' speed, carries one good); else a horse.
    UnitController(Engine::Ref<UnitView> view, int index, const Injection::Context& context, bool isCustomer);
    ~UnitController() override;
    UnitController(const UnitController&) = delete;
    UnitController& operator=(const UnitController&) = delete;

    std::unique_ptr<UnitModel> Model = std::make_unique<UnitModel>();
    Engine::Ref<UnitView> View;
    int Index = 0;
    // Set when the unit enters its idle state, cleared when it starts walking.
    bool IsIdle = false;
    // Sent to the bar's line by the reception module.
    bool IsGotoBar = false;
    // A parking guest's horse.
    bool IsParkCustomer = false;
    // Leaves the bar with a drink / a toilet cabin with tea: the next walk drinks.
    bool IsBarCustomer = false;
    bool IsMilkTeaCustomer = false;
    // Carries a saddle or firewood: the next walk uses the carry layer.
    bool IsSpecialCustomer = false;
    // The area of the room the guest was given; -1 once it heads for the exit.
    int Area = 0;
    // The facing sign of a queued guest (a toilet line's camera sign), 0 in other lines.
    int UnitVeerIndex = 0;
    // The good the guest's special need asks for; None without one.
    Config::InventoryType Inventory = Config::InventoryType::None;

    // Raised with the unit when it has reached the exit.
    Engine::Event<UnitController*> ON_REMOVE;
    void FireUnitRemove() { ON_REMOVE.Invoke(this); }
    void FireRemove() { FireUnitRemove(); }
    void SetInventoryType(Config::InventoryType type) { Inventory = type; }
    // The world position of a staff figure's carried-goods holder (its root without one).
    static Engine::Vector3 GetInventoryPosition(const UnitStaffView& view);
    // The Euler angles of a staff figure's inner model (its root's without one).
    static Engine::Vector3 GetHorseEulerAngles(const UnitStaffView& view);

    // Disposes the current state, then injects and starts the given one.
    void SwitchToState(std::unique_ptr<Unit::UnitState> state);
    Unit::UnitState* CurrentState() const;
    // Ends the current state; a second call does nothing.
    void Dispose();
    // The unit's own context (null for an unbuilt unit).
    const Injection::Context* Context() const { return _context.get(); }

private:
    std::unique_ptr<Injection::Context> _context;
    std::unique_ptr<Injection::Injector> _injector;
    std::unique_ptr<Core::StateManager<Unit::UnitState>> _stateManager;
};

} // namespace Game::Level
