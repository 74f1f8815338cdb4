/*
 * Moves a good between lying and flying by swapping state objects, and passes its events on to
 * whoever owns it. Only the constructor that takes a context builds the state machine; without it
 * the state calls do nothing.
 */
#include "characters/goods/InventoryController.h"

#include "characters/goods/InventoryFlyState.h"
#include "characters/goods/InventoryIdleState.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"

namespace Game::Level {

InventoryController::InventoryController() = default;

InventoryController::InventoryController(Config::InventoryType type, Engine::Ref<InventoryView> view)
    : Type(type), View(std::move(view)) {}

InventoryController::InventoryController(Engine::Ref<InventoryView> view, Config::InventoryType type,
                                         const Injection::Context& context)
    : Type(type), View(std::move(view)) {
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    // Makes this good available to its states, so it comes before the state manager is injected.
    _context->Install(*this, *_injector);
    _stateManager = std::make_unique<Core::StateManager<InventoryState>>();
    _injector->Inject(*_stateManager);
}

// Defined here, where StateManager is a complete type, since the header only declares it and
// unique_ptr needs the full type to delete.
InventoryController::~InventoryController() = default;

void InventoryController::Idle() {
    if (_stateManager) _stateManager->SwitchToState(std::make_unique<InventoryIdleState>());
}

void InventoryController::Fly(Engine::Vector3 endPosition, float flightTime) {
    if (_stateManager)
        _stateManager->SwitchToState(std::make_unique<InventoryFlyState>(endPosition, flightTime));
}

void InventoryController::FireFlyEnd() {
    ON_FLY_END.Invoke(this);
}

// Only announces the wish: the good neither leaves a list nor destroys itself here.
void InventoryController::FireRemove() {
    ON_REMOVE.Invoke(this);
}

void InventoryController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

InventoryState* InventoryController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

} // namespace Game::Level
