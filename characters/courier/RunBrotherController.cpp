/*
 * Drives the courier by swapping one state object for another: each order builds a state and hands
 * it to SwitchToState, and the states call back into the controller to fire events or pick the
 * next state. Beside this runs the hire countdown, fed by the one-second tick. The two meet in
 * IsPurchased and IsWork, which the hidden state clears and the countdown reads to decide whether
 * the courier may leave. The constructor has to wire the context before the first state switch.
 */
#include "characters/courier/RunBrotherController.h"

#include "characters/courier/RunBrotherArrivedToUtilityState.h"
#include "characters/courier/RunBrotherHiddenState.h"
#include "characters/courier/RunBrotherIdleState.h"
#include "characters/courier/RunBrotherWalkToHomeState.h"
#include "characters/courier/RunBrotherWalkToItemState.h"
#include "characters/courier/RunBrotherWalkToRemoveState.h"
#include "characters/courier/RunBrotherWalkToUtilityState.h"
#include "data/config/GameConfig.h"
#include "data/model/GameModel.h"
#include "engine/core/GameObject.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"
#include "framework/core/Timer.h"
#include "flow/GameManager.h"
#include "flow/LevelView.h"
#include "services/LoadResourceController.h"

namespace Game::Level {

using namespace RunBrother::RunBrotherStates;

RunBrotherController::RunBrotherController() = default;

RunBrotherController::RunBrotherController(Engine::Ref<RunBrotherView> view, const Injection::Context& context)
    : View(view) {
    if (const RunBrotherView* courier = View.Get()) UnitView = courier->UnitView;
    // The base class has a View of its own, hidden by this class's View; it gets the walking
    // figure, not the courier's scene view.
    StaffController::View = UnitView;
    // Read before Hidden() below moves the figure to the exit, or the exit would become the home
    // point.
    if (const RunBrotherUnitView* figure = UnitView.Get()) InitialPosition = figure->Position();

    // A child context holding this courier, from which the states get their _run; it must be
    // filled before any state is entered.
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    _gameManager = &context.Get<GameManager>();
    _timer = &context.Get<Core::Timer>();
    // Optional: without a level view the courier has no exit to walk to and hides where it stands.
    if (context.Contains(typeid(::LevelView))) _levelView = &context.Get<::LevelView>();
    _context->Install(*this, *_injector);
    _stateManager = std::make_unique<Core::StateManager<RunBrotherState>>();
    _injector->Inject(*_stateManager);

    _inventoryMax = context.Get<Config::GameConfig>().RunInventoryMax;
    Hidden();
    // A hire cut short by leaving the game goes on for the seconds it had left.
    Config::ActivityTimesConfig& times = _gameManager->Model->TimesModel();
    // Has to follow Hidden(), which clears IsPurchased. With 40 seconds saved the courier is hired
    // again and counts on from 40; with 0 it stays unhired.
    if (times.Dur_Time_RunBrother > 0) IsPurchased = true;
    LoadResourceController::GetInstance().HasRunBrotherUnlockGuest(times.Dur_Time_RunBrother);
    _counting = true;
    _timer->ONE_SECOND_TICK() += {this, &RunBrotherController::CountDownTime};
}

RunBrotherController::~RunBrotherController() {
    Dispose();
}

// May run twice, by hand and again from the destructor: _counting lets the tick be unsubscribed
// only once, and keeps a courier built without a timer from touching it.
void RunBrotherController::Dispose() {
    if (_counting) {
        _counting = false;
        _timer->ONE_SECOND_TICK() -= {this, &RunBrotherController::CountDownTime};
    }
    if (_stateManager) _stateManager->Dispose();
}

Engine::Ref<Engine::Transform> RunBrotherController::InventoryHolder() const {
    const RunBrotherUnitView* figure = UnitView.Get();
    return figure ? figure->InventoryHolder : Engine::Ref<Engine::Transform>();
}

void RunBrotherController::CountDownTime() {
    if (!IsPurchased || !_gameManager || !_gameManager->Model) return;
    // A reference into the times model, so each decrement is stored there directly and a later
    // start can resume from it.
    int& seconds = _gameManager->Model->TimesModel().Dur_Time_RunBrother;
    --seconds;
    // From 1 the count falls to 0 and the hire ends; a hired courier whose time was already 0
    // reaches -1, which is set back to 0.
    if (seconds <= 0) {
        seconds = 0;
        IsPurchased = false;
        // A courier on a job finishes it; the utility module then sends it out.
        if (!IsWork) WalkToRemove();
    }
    LoadResourceController::GetInstance().HasRunBrotherUnlockGuest(seconds);
}

void RunBrotherController::WalkToItem(Engine::Vector3 position) {
    IsWalkToItem = true;
    SwitchToState(std::make_unique<RunBrotherWalkToItemState>(position));
}

// Uses the same state as WalkToItem; the true flag lets the need marker's touch end the walk
// early.
void RunBrotherController::WalkToGuest(Engine::Vector3 position) {
    IsWalkToItem = true;
    SwitchToState(std::make_unique<RunBrotherWalkToItemState>(position, true));
}

void RunBrotherController::WalkHome() {
    IsWalkToItem = false;
    SwitchToState(std::make_unique<RunBrotherWalkToHomeState>(InitialPosition));
}

void RunBrotherController::ArrivedToUtility() {
    SwitchToState(std::make_unique<RunBrotherArrivedToUtilityState>());
}

void RunBrotherController::Idle() {
    IsWalkToItem = false;
    SwitchToState(std::make_unique<RunBrotherIdleState>());
}

void RunBrotherController::WalkToUtility(Engine::Vector3 position) {
    IsWalkToItem = false;
    SwitchToState(std::make_unique<RunBrotherWalkToUtilityState>(position));
}

void RunBrotherController::Hidden() {
    SwitchToState(std::make_unique<RunBrotherHiddenState>());
}

void RunBrotherController::WalkToRemove() {
    const Engine::Transform* exit = _levelView ? _levelView->UnitRemovePoint().Get() : nullptr;
    // No exit point to walk to, so the courier is hidden right away instead of staying in the hall
    // after its hire.
    if (!exit) {
        Hidden();
        return;
    }
    SwitchToState(std::make_unique<RunBrotherWalkToRemoveState>(exit->position()));
}

void RunBrotherController::HideMarker() {
    if (const RunBrotherView* courier = View.Get())
        if (Engine::GameObject* marker = courier->Marker.Get()) marker->SetActive(false);
}

// Does nothing for a courier without states, so every order above can be given to one; the state
// passed in is simply destroyed.
void RunBrotherController::SwitchToState(std::unique_ptr<RunBrotherState> state) {
    if (_stateManager) _stateManager->SwitchToState(std::move(state));
}

RunBrotherState* RunBrotherController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

} // namespace Game::Level
