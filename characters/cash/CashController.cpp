/*
 * Wires up one pack's states through its own injection context and turns each request to fly or
 * rest into a switch of its state machine. The pile, player and idle states are kept and reused,
 * while a flight to remove gets a new state. The view may be gone, so placing the pack and reading
 * its transforms check for it.
 */
#include "characters/cash/CashController.h"

#include "characters/cash/CashFlyToPileState.h"
#include "characters/cash/CashFlyToPlayerState.h"
#include "characters/cash/CashFlyToRemoveState.h"
#include "characters/cash/CashIdleState.h"
#include "framework/core/Context.h"
#include "framework/core/Injector.h"
#include "framework/core/StateManager.h"

namespace Game::Level {

CashController::CashController(Engine::Ref<CashView> view, Engine::Vector3 position,
                               const Injection::Context& context)
    : View(std::move(view)) {
    Place(position);
    _context = std::make_unique<Injection::Context>(&context);
    _injector = std::make_unique<Injection::Injector>(*_context);
    // The pack is installed in its context before the states and the machine are injected from it.
    _context->Install(*this, *_injector);
    _pileFlight = std::make_unique<CashFlyToPileState>(Engine::Vector3::zero());
    _playerFlight = std::make_unique<CashFlyToPlayerState>();
    _idle = std::make_unique<CashIdleState>();
    _injector->Inject(*_pileFlight);
    _injector->Inject(*_playerFlight);
    _injector->Inject(*_idle);
    _stateManager = std::make_unique<Core::StateManager<CashState>>();
    _injector->Inject(*_stateManager);
}

// Defined here, where the state types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete.
CashController::~CashController() = default;

void CashController::Place(Engine::Vector3 position) {
    if (CashView* view = View.Get()) view->transform().SetPosition(position);
}

void CashController::Reset(Engine::Ref<CashView> view, Engine::Vector3 position) {
    View = std::move(view);
    Place(position);
}

void CashController::FlyToPlayer(bool isPet) {
    _playerFlight->IsPet = isPet;
    _stateManager->SwitchToKeptState(*_playerFlight);
}

void CashController::FlyToPile(Engine::Vector3 endPosition, bool isVip, bool isRemove) {
    _pileFlight->EndPosition = endPosition;
    // The kept state still holds the time of its last flight, so it is zeroed before the switch.
    _pileFlight->elapsedTime = 0.0f;
    _pileFlight->IsVip = isVip;
    _pileFlight->IsRemove = isRemove;
    _stateManager->SwitchToKeptState(*_pileFlight);
}

void CashController::FlyToRemove(Engine::Vector3 endPosition) {
    _stateManager->SwitchToState(std::make_unique<CashFlyToRemoveState>(endPosition));
}

void CashController::Idle() {
    _stateManager->SwitchToKeptState(*_idle);
}

void CashController::FireRemoveCash() {
    // A listener may change the pack's state inside this call, so CashFlyToPlayerState checks
    // CurrentState after it.
    REMOVE_CASH.Invoke(this);
}

void CashController::Dispose() {
    if (_stateManager) _stateManager->Dispose();
}

CashState* CashController::CurrentState() const {
    return _stateManager ? _stateManager->Current() : nullptr;
}

Engine::Transform* CashController::Transform() const {
    CashView* view = View.Get();
    return view ? &view->transform() : nullptr;
}

Engine::Transform* CashController::Rotation() const {
    CashView* view = View.Get();
    // Null also when the view has no Rotation set; CashFlyToPlayerState then spins the whole pack
    // instead.
    return view ? view->Rotation.Get() : nullptr;
}

} // namespace Game::Level
