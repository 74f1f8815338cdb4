/*
 * Builds a walking unit around its view and runs its states. The constructor sets up the child
 * context, the injector and the state machine, then fills the model from the game configuration
 * and passes the walking speed to the agent. State changes go through the state machine, which a
 * default-constructed unit lacks, so the methods that use it check for it first.
 */
#include "characters/common/UnitController.h"

#include "characters/common/UnitStaffView.h"
#include "characters/guests/UnitState.h"
#include "data/config/GameConfig.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"

namespace Game::Level {

UnitController::UnitController() = default;

UnitController::UnitController(Engine::Ref<UnitView> view, int index, const Injection::Context& context,
                               bool isCustomer)
    : View(view), Index(index) {
    if (UnitView* figure = View.Get()) figure->Index = index;
    // The order matters: the injector is built on the child context, and the context is installed
    // before the state manager is injected from it.
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    _context->Install(*this, *_injector);
    _stateManager = std::make_unique<Core::StateManager<Unit::UnitState>>();
    _injector->Inject(*_stateManager);

    const auto& config = context.Get<Config::GameConfig>();
    Model->WalkSpeed = isCustomer ? config.CustomerWalkSpeed : config.HorseWalkSpeed;
    Model->RotateSpeed = static_cast<float>(config.PlayerRotationSpeed);
    Model->InventoryMax = isCustomer ? 1 : 0;
    // The one place a guest's walking speed is set.
    if (UnitView* figure = View.Get())
        if (Engine::NavMeshAgent* agent = figure->agent().Get()) agent->speed = Model->WalkSpeed;
}

Engine::Vector3 UnitController::GetInventoryPosition(const UnitStaffView& view) {
    if (const Engine::Transform* holder = view.InventoryHolder.Get()) return holder->position();
    return view.transform().position();
}

Engine::Vector3 UnitController::GetHorseEulerAngles(const UnitStaffView& view) {
    if (const Engine::Transform* model = view.LocalTransform.Get()) return model->eulerAngles();
    return view.transform().eulerAngles();
}

UnitController::~UnitController() {
    // Ends the current state while the context and the injector still exist; the members are
    // destroyed only after this body, in reverse order of declaration.
    Dispose();
}

void UnitController::SwitchToState(std::unique_ptr<Unit::UnitState> state) {
    if (!_stateManager) return;
    _stateManager->SwitchToState(std::move(state));
}

// Null for an unbuilt unit, as well as when the state manager has no state to give.
Unit::UnitState* UnitController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

void UnitController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

} // namespace Game::Level
